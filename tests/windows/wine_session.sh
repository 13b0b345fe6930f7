# Sourced by the Windows tests: a fresh Wine prefix and an X server of its
# own in a temporary folder, both gone when the test ends, and the steps a
# user takes in the calculator window, by keyboard alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_for_window.sh"
PATH=/usr/lib/wine:$PATH
command -v wine64 > /dev/null || { echo "FAIL: wine64 is not installed" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# No Mono or Gecko to offer: the prefix is made without asking anything.
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine64 wineboot -i > "$work/wineboot.log" 2>&1
wineserver -w

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/app.log" ]] && cat "$work/app.log" >&2
    [[ -s "$work/xvfb.log" ]] && { echo "Xvfb said:"; cat "$work/xvfb.log"; } >&2
    exit 1
}

# start PROGRAM: the calculator window maps; the diameter entry has the focus.
start() {
    wine64 "$1" > "$work/app.log" 2>&1 &
    app=$! # waited for by the caller
    window=$(wait_for_window '^Kestrova$' 120) || fail "no window titled Kestrova"
    sleep 1
    # No window manager gives it the keyboard: the test does.
    xdotool windowfocus --sync "$window"
    sleep 0.3
}

# What Copy result of the window's right-click menu (opened with the menu
# key on a button) puts on the clipboard.
copied_result() {
    local placeholder="(nothing copied)" text=
    echo -n "$placeholder" | xclip -selection clipboard > /dev/null 2>&1 # no text left from before
    xdotool key Menu
    sleep 1 # the menu opens
    xdotool key Down Return
    for _ in $(seq 50); do
        text=$(xclip -o -selection clipboard 2> /dev/null) && [[ "$text" != "$placeholder" ]] && break
        sleep 0.2
    done
    echo "$text"
}

# A value under HKEY_CURRENT_USER\Software\Kestrova\Form1, as Wine keeps it.
stored() {
    awk -v name="\"$1\"" '/^\[Software\\\\Kestrova\\\\Form1\]/ { inside = 1; next }
        /^\[/ { inside = 0 }
        inside { split($0, pair, "="); if (pair[1] == name) { sub(/^[^=]*="/, ""); sub(/"$/, ""); print } }' \
        "$WINEPREFIX/user.reg"
}
