#!/bin/sh
# The guide's pictures of the web app on a phone, every language, retaken
# from a built site: scripts/guide-phone-pictures.sh [SITE] [OUT]
# (defaults build/web/site and docs/guide/phone). Debian's Chromium,
# chromedriver, python3-selenium, ImageMagick and poppler-utils.
set -eu
cd "$(dirname "$0")/.."
site=${1:-build/web/site}
out=${2:-docs/guide/phone}
[ -f "$site/index.html" ] || { echo "$0: no site in $site (./dev web)" >&2; exit 2; }
exec /usr/bin/python3 web/guide/phone_pictures.py "$site" "$out"
