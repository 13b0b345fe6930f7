#!/bin/sh
# The web app in a real browser: Debian's Chromium, headless, through
# chromedriver and python3-selenium, against the command line's answers.
#   tests/web/browser/run.sh <site dir> <kestrova-cli> [-k pattern]...
# Exit 0 when every test passes. Screenshots go to $KESTROVA_WEB_SHOTS
# (default /tmp/kestrova-web-shots).
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 <site dir> <kestrova-cli> [-k pattern]..." >&2
    exit 2
fi
site=$1 cli=$2
shift 2
[ -f "$site/index.html" ] || { echo "$0: no index.html in $site" >&2; exit 2; }
[ -x "$cli" ] || { echo "$0: $cli is not an executable" >&2; exit 2; }
for tool in /usr/bin/chromium /usr/bin/chromedriver /usr/bin/pdfinfo; do
    [ -x "$tool" ] || { echo "$0: $tool is missing (apt-get install chromium chromium-driver poppler-utils)" >&2; exit 2; }
done
here=$(cd "$(dirname "$0")" && pwd)
KESTROVA_SITE=$(cd "$site" && pwd)
KESTROVA_CLI=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
export KESTROVA_SITE KESTROVA_CLI
# Debian's python3 has Debian's selenium, whatever python3 comes first.
cd "$here"
exec /usr/bin/python3 main.py "$@"
