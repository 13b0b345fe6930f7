#!/usr/bin/env bash
# kestrova.exe from the portable zip under Wine with a German system
# language: the windows speak German from the first start (the
# fall-through warning is titled "Warnung"), with Qt's German translations
# beside the program, and no language is stored until one is chosen.
#   german.sh ZIP [SCREENSHOT.png]
zip=$(realpath "$1")
screenshot=${2:-}
source "$(dirname "$0")/wine_session.sh"

folder="$work/program"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
program=$(echo "$folder"/kestrova-*-win64/kestrova.exe)
[[ -f "$program" ]] || fail "no kestrova.exe in $zip"
[[ -f "$(dirname "$program")/translations/qtbase_de.qm" ]] || fail "no Qt translations beside kestrova.exe"

# Wine takes the Windows language from the Unix locale: a German one of the
# test's own, whether or not the machine has it generated.
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" > "$work/localedef.log" 2>&1 \
    || [[ -d "$work/locale/de_DE.UTF-8" ]] || fail "no German locale: $(cat "$work/localedef.log")"
wineserver -k 2> /dev/null || true
wineserver -w
export LOCPATH=$work/locale LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

# A 1 mm part, 0.5 mm off centre in 0.25 mm jaws falls through: the warning shows.
start "$program"
xdotool type --delay 50 "1"; xdotool key Tab
xdotool type --delay 50 "0,5"; xdotool key Tab
xdotool type --delay 50 "0,25"; xdotool key Tab space # Berechnen
if ! warning=$(wait_for_window '^Warnung$' 30); then
    wait_for_window '^Warning$' 1 > /dev/null && fail "the warning is in English under a German system language"
    fail "no warning titled Warnung"
fi
[[ -n "$screenshot" ]] && import -window root "$screenshot"
xdotool windowfocus --sync "$warning"
xdotool key Return
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key Tab space # from Berechnen to Beenden
wait "$app" || fail "the program ended with code $?"
wineserver -w
[[ -z "$(stored Language)" ]] || fail "a language was stored without being chosen: '$(stored Language)'"
echo "kestrova.exe under Wine in German: ok"
