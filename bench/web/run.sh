#!/bin/sh
# The web app's figures (a benchmark, not a test: it prints, it does not
# judge): the site's size as sent with gzip, the time from navigation to the
# first answer on a CPU slowed 4x, and each keystroke's answer on screen with
# the 103-piece gauge-block drawer; then Lighthouse's mobile figures
# (web/node_modules, npm ci --prefix web).
#   bench/web/run.sh <site dir> [--runs N] [--keys N] [--lighthouse-runs N]
set -eu
if [ $# -lt 1 ] || [ ! -f "$1/index.html" ]; then
    echo "usage: $0 <site dir> [--runs N] [--keys N]" >&2
    exit 2
fi
for tool in /usr/bin/chromium /usr/bin/chromedriver /usr/bin/gzip; do
    [ -x "$tool" ] || { echo "$0: $tool is missing (apt-get install chromium chromium-driver)" >&2; exit 2; }
done
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1" && pwd)
shift
# Debian's python3 has Debian's selenium, whatever python3 comes first.
exec /usr/bin/python3 "$here/bench.py" "$site" "$@"
