# Sourced by the tests that drive a real window under Xvfb.
#
# wait_for_window NAME SECONDS: prints the first visible window whose title
# matches NAME, waiting up to SECONDS; fails when there is none. xdotool's
# own --sync wait ends with an X error when a window it lists is destroyed
# before it is read (the program's, or Wine's, passing windows): each look
# is tried anew instead.
wait_for_window() {
    local name=$1 seconds=$2 found=
    for _ in $(seq $((seconds * 5))); do
        found=$(xdotool search --onlyvisible --name "$name" 2> /dev/null | head -n 1) || true
        [[ -n "$found" ]] && break
        sleep 0.2
    done
    [[ -n "$found" ]] && echo "$found"
}
