#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
id=org.example.Kestrova
test -x "$prefix/bin/kestrova"
test -x "$prefix/bin/kestrova-cli"
"$prefix/bin/kestrova-cli" --version > /dev/null
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
test -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 24 32 48 64 96 128 192 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    test -f "$icon" || { echo "missing $icon" >&2; exit 1; }
done
# The guide where the installed program looks for it: share/kestrova/guide beside bin.
for page in index calculator shim-chart dial-correction shims-on-any-jaw; do
    test -f "$prefix/share/kestrova/guide/en/$page.html" || { echo "missing the guide's $page.html" >&2; exit 1; }
done
echo "install tree: ok"
