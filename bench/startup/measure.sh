#!/usr/bin/env bash
# measure.sh [RUNS] PROGRAM [PROGRAM...]
# Start-up of each PROGRAM against the smallest Qt window, under one Xvfb,
# the programs started in turn RUNS times (default 15): milliseconds from
# spawn until the window titled "Kestrova" is mapped, and peak resident
# memory. Two kinds of start for each program: a first start (empty home
# folder) and a start that restores stored settings. Prints the medians and
# each program's ratio to the bare window measured in the same rounds, and
# for reference the bare window holding one line edit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=15
[[ "${1:-}" =~ ^[0-9]+$ ]] && { runs=$1; shift; }
(($# > 0)) || { echo "usage: measure.sh [RUNS] PROGRAM..." >&2; exit 2; }

work=$(mktemp -d)
cleanup() { [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
cmake -S "$here" -B "$work/build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$work/build" > /dev/null
probe=$work/build/window_probe

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
sleep 0.5

# A stored set of settings, as left by a normal close.
stored=$work/stored
mkdir -p "$stored/.config/Kestrova"
printf '%s\n' '[HKEY_CURRENT_USER\Software\Kestrova\Form1]' '"Left"="100"' '"Top"="100"' \
    '"RadioGroup1.ItemIndex"="1"' '"eDia.text"="50.000"' '"eOffset.text"="5.000"' '"eWidth.text"="10.000"' \
    > "$stored/.config/Kestrova/registry.reg"

start() { # start KIND PROGRAM [ARGS...] -> "ms kB"
    local home
    home=$(mktemp -d "$work/home.XXXX")
    [[ $1 == restore ]] && cp -r "$stored/.config" "$home/"
    mkdir -m 700 "$home/run"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run \
        "$probe" Kestrova -- "${@:2}"
    rm -rf "$home"
}

results=$work/results
: > "$results"
for ((i = 1; i <= runs; i++)); do
    echo "$i bare first $(start first "$work/build/bare_window")" >> "$results"
    echo "$i bare+line-edit first $(start first "$work/build/bare_window" --line-edit)" >> "$results"
    for program in "$@"; do
        for kind in first restore; do
            echo "$i $program $kind $(start "$kind" "$program")" >> "$results"
        done
    done
done

python3 - "$results" "$@" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
bare = {r[0]: float(r[3]) for r in rows if r[1] == "bare"}
print(f"bare Qt window: {statistics.median(bare.values()):.1f} ms")
edit = [r for r in rows if r[1] == "bare+line-edit"]
print(f"bare Qt window with one line edit: {statistics.median(float(r[3]) for r in edit):.1f} ms, "
      f"ratio {statistics.median(float(r[3]) / bare[r[0]] for r in edit):.2f}")
for program in sys.argv[2:]:
    for kind in ("first", "restore"):
        mine = [r for r in rows if r[1] == program and r[2] == kind]
        ms = statistics.median(float(r[3]) for r in mine)
        ratio = statistics.median(float(r[3]) / bare[r[0]] for r in mine)
        kb = statistics.median(int(r[4]) for r in mine)
        print(f"{program} ({kind} start): {ms:.1f} ms, ratio {ratio:.2f}, peak RSS {kb / 1024:.1f} MB")
PY
