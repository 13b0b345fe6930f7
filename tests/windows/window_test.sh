#!/usr/bin/env bash
# A window test (Qt Test) with the windows platform itself, as kestrova.exe
# runs under Wine (Qt's FreeType engine), rather than offscreen: in a fresh
# Wine prefix on an X server of its own, at 96 dots per inch or the DPI given
# (Windows' display scaling: 144 is 150 %).
#   window_test.sh TEST.exe [DPI]
test_program=$(realpath "$1")
dpi=${2:-96}
source "$(dirname "$0")/wine_session.sh"
wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null 2>&1 \
    || fail "the display's DPI could not be set"
wineserver -w

# Wine shows a console program's output to no terminal here: the test writes it to a file.
status=0
wine64 "$test_program" -platform windows:fontengine=freetype -o "Z:$work/result.txt,txt" > "$work/app.log" 2>&1 || status=$?
cat "$work/result.txt" 2> /dev/null || fail "$(basename "$test_program") wrote no result"
[[ $status == 0 ]] || fail "$(basename "$test_program") ended with code $status"
