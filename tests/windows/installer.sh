#!/usr/bin/env bash
# The installer in a fresh Wine prefix: a silent install (/S) puts the
# programs and their guide in Program Files with a Start-menu shortcut and an entry in the
# list of installed programs; the installed program starts from there; the
# silent uninstall removes every file it installed and its entries, and
# leaves the user's settings. Installed into a folder that holds other
# files, it makes a Kestrova folder of its own there.
#   installer.sh SETUP.exe VERSION
setup=$(realpath "$1")
version=$2
source "$(dirname "$0")/wine_session.sh"

folder="$WINEPREFIX/drive_c/Program Files/Kestrova"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kestrova.lnk"
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Kestrova'
uninstall_entry() { # the values of the uninstall key, one per line
    awk -v key="[$uninstall_key]" 'index($0, key) == 1 { inside = 1; next } /^\[/ { inside = 0 } inside' \
        "$WINEPREFIX/system.reg"
}

wine64 "$setup" /S
wineserver -w
for file in kestrova.exe kestrova-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Svg.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll guide/en/index.html \
    guide/en/images/calculator.png guide/de/index.html guide/de/images/stack.svg guide/pt_BR/shim-chart.html \
    guide/guide.css Uninstall.exe; do
    [[ -f "$folder/$file" ]] || fail "the installer did not install $file"
done
[[ -f "$shortcut" ]] || fail "no Start-menu shortcut"
entry=$(uninstall_entry)
for value in '"DisplayName"="Kestrova"' "\"DisplayVersion\"=\"$version\"" '"Publisher"="Kestrova developers"' \
    '"DisplayIcon"="C:\\Program Files\\Kestrova\\kestrova.exe,0"' \
    '"UninstallString"="\"C:\\Program Files\\Kestrova\\Uninstall.exe\""'; do
    grep -qxF "$value" <<< "$entry" || fail "the uninstall entry lacks $value; it holds:
$entry"
done

# The installed programs run from where the installer put them.
[[ "$(wine64 "$folder/kestrova-cli.exe" --version | tr -d '\r')" == "kestrova-cli $version" ]] \
    || fail "the installed kestrova-cli does not run"
start "$folder/kestrova.exe"
xdotool type --delay 50 "25"
xdotool key Tab Tab Tab Tab space # Exit: the settings are written
wait "$app" || fail "the installed kestrova ended with code $?"
wineserver -w
[[ "$(stored eDia.text)" == "25.000" ]] || fail "the installed kestrova stored no settings"

# The uninstaller copies itself away and goes on alone: wait for every process.
wine64 "$folder/Uninstall.exe" /S
wineserver -w
if [[ -e "$folder" ]]; then
    fail "the uninstaller left $(cd "$folder" && find . -mindepth 1 | tr '\n' ' ')"
fi
[[ ! -e "$shortcut" ]] || fail "the uninstaller left the Start-menu shortcut"
[[ -z "$(uninstall_entry)" ]] || fail "the uninstaller left the uninstall entry"
[[ "$(stored eDia.text)" == "25.000" ]] || fail "the uninstaller removed the user's settings"

# A folder that holds another program's files gets a Kestrova folder of its
# own; the uninstaller leaves the other program's files, a Qt6Core.dll among them.
shared="$WINEPREFIX/drive_c/Tools"
mkdir -p "$shared"
echo "another program's Qt" > "$shared/Qt6Core.dll"
echo "another program" > "$shared/other.exe"
wine64 "$setup" /S '/D=C:\Tools'
wineserver -w
[[ -f "$shared/Kestrova/kestrova.exe" ]] || fail "installed into a shared folder without a folder of its own: $(ls "$shared" | tr '\n' ' ')"
[[ "$(cat "$shared/Qt6Core.dll")" == "another program's Qt" ]] || fail "the installer replaced another program's Qt6Core.dll"
grep -qxF '"InstallLocation"="C:\\Tools\\Kestrova"' <<< "$(uninstall_entry)" \
    || fail "the uninstall entry does not name C:\Tools\Kestrova: $(uninstall_entry)"
wine64 "$shared/Kestrova/Uninstall.exe" /S
wineserver -w
[[ ! -e "$shared/Kestrova" ]] || fail "the uninstaller left $shared/Kestrova"
[[ "$(cat "$shared/Qt6Core.dll")" == "another program's Qt" && -f "$shared/other.exe" ]] \
    || fail "the uninstaller removed another program's files"
echo "installer under Wine: ok"
