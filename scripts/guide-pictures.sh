#!/usr/bin/env bash
# The guide's pictures of the windows, taken from the real program under a
# virtual X server of its own, with example settings in a home folder of
# its own (yours are not touched):
#   guide-pictures.sh PROGRAM GUIDE_FOLDER [LANGUAGE...]
# writes calculator.png, shim-chart.png, dial-correction.png,
# shims-on-any-jaw.png and set-up-card.png into GUIDE_FOLDER/<code>/images/
# for each LANGUAGE (en and every language of translations/languages.cmake
# when none is given): the windows speaking that language, with its
# locale's numbers ("50,000" in German). The German calculator is also the
# English guide's calculator-de.png, which shows what a language changes.
# The tools are opened by their shortcuts in the calculator window.
set -euo pipefail
program=$(realpath "$1")
guide=$(realpath "$2")
shift 2
source "$(dirname "$0")/../tests/support/wait_for_window.sh"
source "$(dirname "$0")/guide-po4a.sh"
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(en $(guide_languages))

work=$(mktemp -d)
cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2> /dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "guide-pictures: $*" >&2
    [[ -f "$work/app.log" ]] && cat "$work/app.log" >&2
    exit 1
}

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME/Kestrova" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The example: a 50 mm part, 2 mm off centre in 10 mm jaws; a drawer of the
# 103-piece metric gauge-block set, stacks within 0.01 mm in the chart;
# 3 mm toward 45 degrees on any jaw.
gauge_blocks() {
    { echo 1.005; seq 1.01 0.01 1.49; seq 0.5 0.5 24.5; printf '%s\n' 25 50 75 100; } \
        | LC_ALL=C sort -g | LC_ALL=C xargs printf '%.3f;' | sed 's/;$//'
}
settings() { # LANGUAGE DECIMAL_SEPARATOR
    cat << SETTINGS
; Kestrova settings: registry-style store, one section per key below HKEY_CURRENT_USER.

[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]
"Left"="40"
"Top"="40"
"RadioGroup1.ItemIndex"="1"
"eDia.text"="50${2}000"
"eOffset.text"="2${2}000"
"eWidth.text"="10${2}000"
"Language"="$1"
[HKEY_CURRENT_USER\\Software\\Kestrova\\ShimChart]
"ShimStock"="mm:$(gauge_blocks)"
"StackTolerance.Value"="within mm:0.010"

[HKEY_CURRENT_USER\\Software\\Kestrova\\ShimsOnAnyJaw]
"Offset.Value"="mm:3.000"
"Toward.Value"="45.000"
SETTINGS
}

start() {
    windows_before=
    "$program" > "$work/app.log" 2>&1 &
    app=$!
    calculator=$(wait_for_window '^Kestrova$' 20) || fail "no calculator window"
    xdotool windowfocus --sync "$calculator"
    sleep 0.5
}
quit() { # the calculator's Exit button
    xdotool mousemove --window "$calculator" 337 248 click 1
    wait "$app" || fail "Kestrova ended with code $?"
    app=
}
shot() { # WINDOW NAME
    sleep 0.6 # the window's first frames
    import -window "$1" "$images/$2.png" || fail "no picture of $2"
    echo "  $images/$2.png"
}
# The first visible window of the program's that is none of WINDOWS, waiting
# up to 10 s: a tool or dialog, whatever its title in the language spoken.
wait_for_new_window() { # WINDOWS...
    local found
    for _ in $(seq 50); do
        found=$(xdotool search --onlyvisible --pid "$app" --name '.' 2> /dev/null | grep -vxF -f <(printf '%s\n' "$@") | head -n 1) || true
        [[ -n "$found" ]] && echo "$found" && return 0
        sleep 0.2
    done
    return 1
}
# Opens a tool by its shortcut in the calculator window and waits for it.
open_tool() { # KEYS WHAT
    xdotool windowfocus --sync "$calculator" key "$1"
    tool=$(wait_for_new_window "$calculator") || fail "no window for $2"
    xdotool windowfocus --sync "$tool"
}
close_tool() { xdotool windowfocus --sync "$tool" key Escape; sleep 0.3; }

# The pictures in one language: CODE LOCALE DECIMAL_SEPARATOR.
take_pictures() {
    local code=$1 separator=$3
    images=$guide/$code/images
    export LC_ALL=$2 LANGUAGE=${code}
    echo "$code ($LC_ALL):"
    mkdir -p "$images"
    settings "$code" "$separator" > "$XDG_CONFIG_HOME/Kestrova/registry.reg"
    rm -f "$HOME"/Documents/*.pdf
    start
    xdotool key Tab Tab Tab # the focus from the first entry to Calculate
    shot "$calculator" calculator

    open_tool ctrl+t 'the shim chart'
    shot "$tool" shim-chart
    close_tool

    open_tool ctrl+d 'the dial correction'
    xdotool type --delay 40 "4${separator}15" # the reading: the focus starts there
    shot "$tool" dial-correction
    close_tool

    open_tool ctrl+j 'shims on any jaw'
    shot "$tool" shims-on-any-jaw
    # The set-up card: Save as PDF, the last button but one, into Documents.
    xdotool key shift+Tab shift+Tab space
    dialog=$(wait_for_new_window "$calculator" "$tool") || fail "no Save as PDF dialog"
    xdotool windowfocus --sync "$dialog" key Return
    card=
    for _ in $(seq 50); do
        card=$(find "$HOME" -name '*.pdf' | head -n 1)
        [[ -n "$card" ]] && break
        sleep 0.2
    done
    [[ -n "$card" ]] || fail "no set-up card saved"
    sleep 0.5
    pdftoppm -png -r 60 -singlefile "$card" "$work/card"
    mv "$work/card.png" "$images/set-up-card.png"
    echo "  $images/set-up-card.png"
    close_tool
    quit
}

# Each language's locale, for its numbers; English as the C locale writes
# them.
for code in "${languages[@]}"; do
    case "$code" in
    en) take_pictures en C.UTF-8 . ;;
    pt_BR) take_pictures pt_BR pt_BR.UTF-8 , ;;
    cs) take_pictures cs cs_CZ.UTF-8 , ;;
    *) take_pictures "$code" "${code}_${code^^}.UTF-8" , ;;
    esac
    if [[ "$code" == de ]]; then
        cp "$guide/de/images/calculator.png" "$guide/en/images/calculator-de.png"
        echo "  $guide/en/images/calculator-de.png"
    fi
done
