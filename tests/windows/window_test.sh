#!/usr/bin/env bash
# A window test (Qt Test) with the windows platform itself, as kestrova.exe
# runs under Wine (Qt's FreeType engine), rather than offscreen: in a fresh
# Wine prefix on an X server of its own.
#   window_test.sh TEST.exe
test_program=$(realpath "$1")
source "$(dirname "$0")/wine_session.sh"

# Wine shows a console program's output to no terminal here: the test writes it to a file.
status=0
wine64 "$test_program" -platform windows:fontengine=freetype -o "Z:$work/result.txt,txt" > "$work/app.log" 2>&1 || status=$?
cat "$work/result.txt" 2> /dev/null || fail "$(basename "$test_program") wrote no result"
[[ $status == 0 ]] || fail "$(basename "$test_program") ended with code $status"
