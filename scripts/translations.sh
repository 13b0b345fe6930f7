#!/usr/bin/env bash
# The translation files against the code.
#   translations.sh update   brings every translations/kestrova_<code>.ts up to
#                            date with the code: new texts come in as
#                            unfinished, texts the code no longer has go
#                            (then translate the new ones in Qt Linguist)
#   translations.sh check    fails, naming the file and the entries, when a
#                            translation is not up to date with the code, has
#                            an unfinished, vanished or obsolete entry, or
#                            when the files and translations/languages.cmake
#                            do not list the same languages
# translations/kestrova_en.ts holds English's plural forms alone ("%n
# blade(s)" as "1 blade" and "2 blades"); it is kept and checked the same way.
# LUPDATE names the lupdate to use (Debian's qt6-l10n-tools by default).
# The texts are read from src/ui and src/app, the windows' code and forms,
# and from web/texts*.js, the web page's own texts (its other words are the
# windows'); the command line (src/cli) stays English.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=(src/ui src/app web/texts*.js)
options=(-no-obsolete -locations none -source-language en)

listed=$(sed -n 's/^ *"\([A-Za-z_]*\)|.*$/\1/p' translations/languages.cmake | sort)
files=$(find translations -name 'kestrova_*.ts' ! -name kestrova_en.ts | sed 's/^translations\/kestrova_\(.*\)\.ts$/\1/' | sort)

# lupdate for a language's file: the language code, then lupdate's other
# arguments. English's file holds the plural forms alone.
lupdate_for() {
    local code=$1
    shift
    if [[ "$code" == en ]]; then
        "$lupdate" "${options[@]}" -pluralonly -target-language en "$@"
    else
        "$lupdate" "${options[@]}" -target-language "$code" "$@"
    fi
}

case "${1:-}" in
update)
    for code in en $listed; do
        lupdate_for "$code" "${sources[@]}" -ts "translations/kestrova_$code.ts"
    done
    ;;
check)
    failed=0
    if [[ "$listed" != "$files" ]]; then
        echo "FAILED: translations/languages.cmake lists [$(echo $listed)], translations/ holds [$(echo $files)]" >&2
        failed=1
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for code in en $files; do
        file=translations/kestrova_$code.ts
        cp "$file" "$work/"
        lupdate_for "$code" -silent "${sources[@]}" -ts "$work/kestrova_$code.ts" >/dev/null
        if ! diff -u "$file" "$work/kestrova_$code.ts" >"$work/$code.diff"; then
            echo "FAILED: $file is not up to date with the code (scripts/translations.sh update, then translate):" >&2
            cat "$work/$code.diff" >&2
            failed=1
        fi
        if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>|<numerusform></numerusform>|<numerusform/>' "$file" >&2; then
            echo "FAILED: $file has the entries above unfinished, vanished or empty" >&2
            failed=1
        fi
    done
    [[ $failed -eq 0 ]] && echo "translations up to date and complete: en (plural forms) $(echo $files)"
    exit $failed
    ;;
*)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
