#!/usr/bin/env bash
# Runs the built kestrova-cli as a shell would: stdout, stderr and the exit
# code reach the caller.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expect() { # expect CODE STDOUT STDERR -- ARGS...
    local code=$1 out=$2 err=$3
    shift 4
    "$program" "$@" > "$work/out" 2> "$work/err"
    local got=$?
    [[ $got -eq $code ]] || fail "$* ended with $got, not $code"
    [[ "$(cat "$work/out")" == "$out" ]] || fail "$* printed '$(cat "$work/out")'"
    [[ "$(cat "$work/err")" == "$err" ]] || fail "$* said '$(cat "$work/err")'"
}

expect 0 '7.433mm' '' -- packing --diameter 50 --offset 5 --jaw-width 5
expect 3 '' "$(printf 'With these settings\nwork piece may fall through unpacked jaws.\nThe largest offset that holds the part: 0.433"')" \
    -- packing --diameter 1 --offset 0.5 --jaw-width 0.25 --unit inch
expect 2 '' "kestrova-cli: --unit: 'cm' is not a unit (mm or inch)" -- packing --diameter 1 --offset 1 --jaw-width 1 --unit cm
expect 2 '' 'kestrova-cli: --diameter: longer than 99999999999.999, the longest length taken' \
    -- offset --diameter 99999999999999999999 --packing 1 --jaw-width 1
expect 0 "$(printf 'jaw 1: 0.087mm\njaw 2: 0.043mm\njaw 3: 0.000mm')" '' \
    -- shims --diameter 50 --jaw-width 10 --reading 0.1 --high-spot 30
expect 3 '' 'kestrova-cli: the shims under jaws 2 and 3 would meet; the largest offset toward 0.000 degrees before they meet: 27.381mm' \
    -- shims --diameter 50 --jaw-width 10 --offset 31 --toward 0

# Output that cannot be written is a failure, not an empty result.
if [[ -e /dev/full ]]; then
    "$program" chart --diameter 50 --jaw-width 10 --offsets 0:20:1 > /dev/full 2> "$work/err"
    got=$?
    [[ $got -eq 5 ]] || fail "a write to /dev/full ended with $got, not 5"
    [[ "$(cat "$work/err")" == 'kestrova-cli: the output could not be written: No space left on device' ]] \
        || fail "a write to /dev/full said '$(cat "$work/err")'"
fi
expect 0 '1.000mm + 0.900mm + 0.850mm + 0.130mm = 2.880mm' 'The stack is 0.001mm over the 2.879mm wanted.' \
    -- stack --thickness 2.879 --stock 1,0.9,0.85,0.8,0.7,0.25,0.13,0.03,0.02
expect 2 '' "kestrova-cli: --stock: an empty item in '1,'" -- stack --thickness 1 --stock 1,
"$program" --version | grep -qx 'kestrova-cli [0-9.]*' || fail "--version"
echo "kestrova-cli: ok"
