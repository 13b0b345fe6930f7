#!/usr/bin/env bash
# Installs the Debian 12 packages Kestrova needs that are missing.
#   install-deps.sh run    what building and running the application needs
#   install-deps.sh test   that, plus what the tests and benchmarks need
#   install-deps.sh web    what building the web app and the command line for Node needs
set -euo pipefail

run_packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-svg-dev qt6-tools-dev-tools qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsimpleini-dev
    fonts-dejavu-core fonts-wine
    pandoc po4a
)
test_packages=(
    libgtest-dev libbenchmark-dev libx11-dev
    clang libclang-rt-14-dev clang-format-14
    g++-mingw-w64-x86-64-posix wine64 googletest nsis xclip xz-utils
    xvfb xauth xdotool x11-utils imagemagick poppler-utils
    desktop-file-utils appstream locales
    dpkg-dev file lintian
    python3
    chromium chromium-driver python3-selenium
)
# Emscripten (with Debian's Node.js) for the WebAssembly build; npm, Node's
# package manager, for the web app's build tools. Node.js from elsewhere
# brings its own npm, which serves as well.
web_packages=(emscripten nodejs)
if ! command -v npm >/dev/null; then
    web_packages+=(npm)
fi

case "${1:-run}" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
web) packages=(cmake make "${web_packages[@]}") ;;
*)
    echo "usage: install-deps.sh run | test | web" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
    echo "Kestrova needs packages that are not installed. Install them as root with:" >&2
    echo "  sudo sh -c '$command'" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
sh -c "$command"
