#!/usr/bin/env bash
# Runs one fuzz target for a while over its seed corpus. New inputs go to a
# scratch folder, so the committed corpus stays as it is.
set -euo pipefail
fuzzer=$(realpath "$1") corpus=$(realpath "$2") seconds=${3:-15}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$scratch" "$corpus" 2>&1 | tail -n 25
