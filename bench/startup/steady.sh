#!/usr/bin/env bash
# steady.sh [RUNS] PROGRAM [PROGRAM...]
# Start-up of each PROGRAM against the calculator's controls in stock Qt
# (the shared samewin reference), measured so that it holds still from one
# run to the next: many rounds (default 60), and in every round the
# reference and each program started once, in a fresh random order, so
# that whatever else the machine does falls on all of them alike. Each
# program's time is divided by the reference's of the same round; prints
# the median of those ratios, their spread (the middle half, 25th to 75th
# percentile) and a 95 % interval for the median (bootstrap), and the
# medians in milliseconds. Every start is a first start (fresh HOME).
set -euo pipefail
runs=60
[[ "${1:-}" =~ ^[0-9]+$ ]] && { runs=$1; shift; }
(($# > 0)) || { echo "usage: steady.sh [RUNS] PROGRAM..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
perf=$(cd "$here/../../../shared/perf" 2>/dev/null && pwd) || { echo "no ../shared/perf beside the project" >&2; exit 1; }
svg=$here/../../src/ui/resources/illustration.svg
programs=()
for program in "$@"; do programs+=("$(readlink -f "$program")"); done

work=$(mktemp -d)
xpid=
cleanup() { [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
gcc -O2 -o "$work/mapwait" "$perf/mapwait.c" -lX11
cmake -S "$perf/samewin" -B "$work/samewin" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$work/samewin" > /dev/null

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
sleep 0.5

mkdir -m 700 "$work/run"
start() { # start INDEX -> ms; 0 is the reference
    if (($1 == 0)); then
        XDG_RUNTIME_DIR=$work/run "$work/mapwait" SameWidgets 15000 -- "$work/samewin/samewin" "$svg" | awk '{print $1}'
        return
    fi
    local home
    home=$(mktemp -d "$work/home.XXXX")
    mkdir -m 700 "$home/run"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run \
        "$work/mapwait" Kestrova 15000 -- "${programs[$1 - 1]}" | awk '{print $1}'
    rm -rf "$home"
}

results=$work/results
: > "$results"
for ((round = 1; round <= runs; round++)); do
    for index in $(seq 0 $#| shuf); do
        echo "$round $index $(start "$index")" >> "$results"
    done
done

python3 - "$results" "${programs[@]}" <<'PY'
import random, statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
times = {}
for round_, index, ms in rows:
    times.setdefault(int(index), {})[round_] = float(ms)
reference = times[0]
print(f"stock Qt controls: median {statistics.median(reference.values()):.1f} ms over {len(reference)} rounds")
random.seed(1)
for index, program in enumerate(sys.argv[2:], start=1):
    ratios = sorted(times[index][r] / reference[r] for r in times[index])
    quartiles = statistics.quantiles(ratios, n=4)
    medians = sorted(statistics.median(random.choices(ratios, k=len(ratios))) for _ in range(2000))
    print(f"{program}: ratio {statistics.median(ratios):.3f} (middle half {quartiles[0]:.3f} to {quartiles[2]:.3f}; "
          f"95 % interval of the median {medians[50]:.3f} to {medians[1949]:.3f}), "
          f"median {statistics.median(times[index].values()):.1f} ms")
PY
