#!/usr/bin/env bash
# Starts the built program under its own virtual X server and drives it as a
# user would: the window appears, typed values and the unit are remembered
# across a restart, Exit ends with code 0, and the end of a session (SIGTERM,
# SIGHUP, SIGINT) saves them too, whatever box is open; a SIGHUP ignored at
# start (nohup) stays ignored. The command line: --help and a mistake open no
# window, and each action of the launcher entry opens its tool over the
# calculator. Under the sanitizer build the exit code also carries
# LeakSanitizer's verdict over a start, a calculation, About and exit.
set -euo pipefail
source "$(dirname "$0")/../support/wait_for_window.sh"
program=$1
desktop_entry=$2

work=$(mktemp -d)
cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
store="$XDG_CONFIG_HOME/Kestrova/registry.reg"

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$store" ]] && cat "$store" >&2
    cat "$work/app.log" >&2
    [[ -s "$work/xvfb.log" ]] && { echo "Xvfb said:"; cat "$work/xvfb.log"; } >&2
    exit 1
}

start() { # the program, after whatever command line comes first (env and its signal options)
    "$@" "$program" > "$work/app.log" 2>&1 &
    app=$!
    window=$(wait_for_window '^Kestrova$' 20) || fail "no window titled Kestrova"
    xdotool windowfocus --sync "$window"
    sleep 0.3
}

finish() { # waits for the program and checks its exit code
    local code=0
    wait "$app" || code=$?
    app=
    [[ $code -eq 0 ]] || fail "exit code $code"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
exit_button() { click 337 248; }
inch_option() { click 25 27; }
value() { sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" "$store"; }

# First start: type lengths in mm, calculate, look at About, switch to inch, Exit.
start
xdotool type --delay 50 "50"; xdotool key Tab; xdotool type --delay 50 "5"; xdotool key Tab; xdotool type --delay 50 "5"
click 59 248   # Calculate
click 249 248  # About: modal, Close has the focus
about=$(wait_for_window '^About$' 10) || fail "no About window"
xdotool windowfocus --sync "$about"; xdotool key Return; sleep 0.3
inch_option
exit_button
finish
[[ "$(value RadioGroup1.ItemIndex)" == 0 ]] || fail "unit not saved"
[[ "$(value eDia.text)" == 1.969 ]] || fail "diameter not saved in inch"
[[ "$(value eOffset.text)" == 0.197 ]] || fail "offset not saved in inch"
echo "first run saved: $(tr '\n' ' ' < "$store")"

# Second start restores unit and texts (unit first): closing at once keeps them.
cp "$store" "$work/saved.reg"
start
exit_button
finish
cmp -s "$store" "$work/saved.reg" || fail "restored state differs after a restart"

# The end of a session (SIGTERM, SIGHUP, Ctrl+C) saves what the user left,
# as closing the window does, and ends with code 0.
start
xdotool type --delay 50 "9" # into the diameter, which keeps the focus: saved as typed
kill -TERM "$app"
finish
[[ "$(value eDia.text)" == 9 ]] || fail "SIGTERM did not save the typed diameter"
echo "after SIGTERM: $(tr '\n' ' ' < "$store")"

# With the About window open, the values behind it are saved (SIGHUP).
start
click 75 27    # mm: the diameter becomes 228.600
click 249 248  # About
wait_for_window '^About$' 10 > /dev/null || fail "no About window"
kill -HUP "$app"
finish
[[ "$(value RadioGroup1.ItemIndex)" == 1 ]] || fail "SIGHUP with About open did not save the unit"
[[ "$(value eDia.text)" == 228.600 ]] || fail "SIGHUP with About open did not save the diameter"

# Started as nohup starts it, SIGHUP ignored: closing the terminal does not
# end it. SIGTERM still ends the session and saves.
start env --ignore-signal=HUP
kill -HUP "$app"
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "SIGHUP ended a program started with SIGHUP ignored"
xdotool type --delay 50 "7"; xdotool key Tab; sleep 0.2 # left: shown as 7.000
kill -TERM "$app"
finish
[[ "$(value eDia.text)" == 7.000 ]] || fail "SIGTERM after an ignored SIGHUP did not save the typed diameter"

# The command line, Qt's own options (taken out before Kestrova reads its
# own) as well: help and version end at once with 0, a mistake with 2, its
# reason and the usage, all without a window.
"$program" --help > "$work/help.txt" 2>&1 || fail "--help: $(cat "$work/help.txt")"
for option in --shim-chart --dial-correction --shims-on-any-jaw --version; do
    grep -q -- " $option " "$work/help.txt" || fail "--help does not list $option: $(cat "$work/help.txt")"
done
"$program" -platform offscreen --version > "$work/version.txt" 2>&1 || fail "-platform offscreen --version"
grep -q '^kestrova [0-9]' "$work/version.txt" || fail "--version said: $(cat "$work/version.txt")"
code=0
"$program" --chart > "$work/out.txt" 2> "$work/err.txt" || code=$?
[[ $code -eq 2 ]] || fail "an unknown option ended with $code"
[[ ! -s "$work/out.txt" ]] || fail "an unknown option wrote to stdout: $(cat "$work/out.txt")"
head -n 1 "$work/err.txt" | grep -q "^kestrova: Unknown option 'chart'\.$" || fail "unknown option said: $(cat "$work/err.txt")"
grep -q '^Usage: ' "$work/err.txt" || fail "no usage after a mistake: $(cat "$work/err.txt")"

# Each action of the launcher entry (its Exec line, with this program) opens
# the tool of its name over the calculator, from a first start (values left
# from above would warn first).
rm -f "$store"
actions=0
while IFS='|' read -r name command; do
    read -ra words <<< "$command"
    [[ "${words[0]}" == kestrova ]] || fail "the action $name runs ${words[0]}"
    words[0]=$program
    "${words[@]}" > "$work/app.log" 2>&1 &
    app=$!
    wait_for_window "^$name\$" 20 > /dev/null || fail "$command opened no window titled $name"
    wait_for_window '^Kestrova$' 5 > /dev/null || fail "$command opened $name without the calculator"
    kill -TERM "$app"
    finish
    actions=$((actions + 1))
done < <(awk '/^\[Desktop Action / { inside = 1; name = ""; next } /^\[/ { inside = 0 }
    inside && /^Name=/ { name = substr($0, 6) } inside && /^Exec=/ { print name "|" substr($0, 6) }' "$desktop_entry")
[[ $actions -eq 3 ]] || fail "the launcher entry has $actions actions, not 3"
echo "command line and launcher actions: ok"

# Values that warn at start: the warning box opens before the window; the
# session ends while it is open, and what was restored is saved unchanged.
sed -i 's/^"eOffset.text"=".*"$/"eOffset.text"="100.000"/' "$store"
cp "$store" "$work/warning.reg"
# A background job of this script starts with SIGINT ignored, and so would
# stay: Ctrl+C reaches a program started in the foreground, SIGINT at its default.
env --default-signal=INT "$program" > "$work/app.log" 2>&1 &
app=$!
wait_for_window '^Warning$' 20 > /dev/null || fail "no warning box at start"
kill -INT "$app"
finish
for name in RadioGroup1.ItemIndex eDia.text eOffset.text eWidth.text; do
    [[ "$(value "$name")" == "$(sed -n "s/^\"$name\"=\"\(.*\)\"$/\1/p" "$work/warning.reg")" ]] || fail "$name changed by a save during start-up"
done
echo "end to end: ok"
