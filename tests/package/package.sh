#!/usr/bin/env bash
# Builds the Debian package from a build tree, lists what it holds, checks
# its control fields, and runs lintian on it: no errors, and no warning
# that is not overridden with a reason.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/kestrova_${version}_amd64.deb"
[[ -f "$deb" ]] || fail "no $deb: $(ls "$work")"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/contents"
for file in /usr/bin/kestrova /usr/bin/kestrova-cli \
    /usr/share/applications/org.example.Kestrova.desktop \
    /usr/share/metainfo/org.example.Kestrova.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.example.Kestrova.svg \
    /usr/share/icons/hicolor/48x48/apps/org.example.Kestrova.png \
    /usr/share/man/man1/kestrova.1.gz /usr/share/man/man1/kestrova-cli.1.gz \
    /usr/share/doc/kestrova/copyright /usr/share/doc/kestrova/changelog.gz \
    /usr/share/kestrova/guide/en/index.html /usr/share/kestrova/guide/en/images/calculator.png \
    /usr/share/kestrova/guide/de/index.html /usr/share/kestrova/guide/de/images/stack.svg \
    /usr/share/kestrova/guide/pt_BR/shim-chart.html /usr/share/kestrova/guide/guide.css; do
    grep -qx "$file" "$work/contents" || fail "the package lacks $file"
done
echo "package holds:"; sed 's/^/  /' "$work/contents"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 libqt6printsupport6 libsimpleini1 qt6-qpa-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(dpkg-deb --field "$deb" Recommends)" == *fonts-wine* ]] || fail "fonts-wine is not recommended"
[[ "$(dpkg-deb --field "$deb" Recommends)" == *qt6-translations-l10n* ]] || fail "Qt's translations are not recommended"

# Errors and warnings fail the test; informational tags are shown.
lintian --fail-on error,warning --display-info "$deb"
echo "package: ok"
