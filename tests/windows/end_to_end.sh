#!/usr/bin/env bash
# kestrova.exe from the portable zip, unpacked in a fresh Wine prefix and
# run with the windows platform on an X server of its own: the window maps,
# typed values and Calculate give the packing, closing writes the values to
# the registry key, a restart restores them, and the end of the session
# saves what was typed. The guide is beside the program.
#   end_to_end.sh ZIP [SCREENSHOT.png]
zip=$(realpath "$1")
screenshot=${2:-}
source "$(dirname "$0")/wine_session.sh"

# Unzipped into a folder whose name is not ASCII, as a user's own folder may be.
folder="$work/Werkstatt Jürgen"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
program=$(echo "$folder"/kestrova-*-win64/kestrova.exe)
[[ -f "$program" ]] || fail "no kestrova.exe in $zip"
[[ -f "$(dirname "$program")/guide/en/index.html" ]] || fail "no guide beside kestrova.exe in $zip"

# 2 mm off centre on a 50 mm part in 10 mm jaws: a 3 mm packing.
start "$program"
xdotool type --delay 50 "50"; xdotool key Tab
xdotool type --delay 50 "2"; xdotool key Tab
xdotool type --delay 50 "10"; xdotool key Tab space # Calculate
sleep 0.5
[[ -n "$screenshot" ]] && import -window "$window" "$screenshot"
result=$(copied_result)
[[ "$result" == "3.000mm" ]] || fail "Calculate gave '$result', not 3.000mm"
xdotool key Tab space # from Calculate to Exit
wait "$app" || fail "the program ended with code $?"
wineserver -w

[[ "$(stored eDia.text)" == "50.000" ]] || fail "the diameter stored is '$(stored eDia.text)'"
[[ "$(stored eOffset.text)" == "2.000" ]] || fail "the offset stored is '$(stored eOffset.text)'"
[[ "$(stored eWidth.text)" == "10.000" ]] || fail "the jaw width stored is '$(stored eWidth.text)'"

# A restart restores the three lengths and calculates with them.
start "$program"
xdotool key Tab Tab Tab # to Calculate: the entries have menus of their own
result=$(copied_result)
[[ "$result" == "3.000mm" ]] || fail "after a restart the result is '$result', not 3.000mm"
xdotool key Tab space
wait "$app" || fail "the program ended with code $?"
wineserver -w

# Windows ends the session (WM_QUERYENDSESSION, WM_ENDSESSION, as Wine's
# wineboot sends them) with a new diameter typed and the window open: the
# program keeps it and ends.
start "$program"
xdotool key ctrl+a; xdotool type --delay 50 "51"; xdotool key Tab
sleep 0.5
wine64 wineboot --end-session > "$work/end-session.log" 2>&1 || fail "wineboot could not end the session"
wait "$app" || fail "at the end of the session the program ended with code $?"
wineserver -w
[[ "$(stored eDia.text)" == "51.000" ]] || fail "at the end of the session the diameter stored is '$(stored eDia.text)'"
echo "kestrova.exe under Wine: ok"
