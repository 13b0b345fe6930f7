#!/usr/bin/env bash
# The translation files against the code and the guide.
#   translations.sh update   brings every translations/kestrova_<code>.ts up to
#                            date with the code: new texts come in as
#                            unfinished, texts the code no longer has go
#                            (then translate the new ones in Qt Linguist);
#                            and the guide's docs/guide/po/guide.pot and
#                            <code>.po up to date with its English pages and
#                            drawings: a new paragraph comes in untranslated,
#                            a changed one fuzzy (then translate them in a
#                            .po editor)
#   translations.sh check    fails, naming the file and the entries, when a
#                            translation is not up to date with the code, has
#                            an unfinished, vanished or obsolete entry, or
#                            when the files and translations/languages.cmake
#                            do not list the same languages; and when the
#                            guide's catalogues are not up to date with its
#                            English, or a language of docs/guide/po/finished
#                            has a paragraph untranslated or fuzzy
# "update guide" and "check guide" do the guide's part alone.
# translations/kestrova_en.ts holds English's plural forms alone ("%n
# blade(s)" as "1 blade" and "2 blades"); it is kept and checked the same way.
# LUPDATE names the lupdate to use (Debian's qt6-l10n-tools by default).
# The texts are read from src/ui and src/app, the windows' code and forms,
# and from web/texts*.js, the web page's own texts (its other words are the
# windows'); the command line (src/cli) stays English.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/guide-po4a.sh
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

# The guide's catalogues, brought up to date with its English in FOLDER
# (docs/guide, or a copy of its po/ folder's parent to compare with).
guide_update() { # FOLDER [PO4A OPTION...]
    local folder=$1
    shift
    guide_po4a "$(echo $listed)" --no-translations "$@" --srcdir "$guide_folder" --destdir "$folder" >/dev/null
}

# Each untranslated or fuzzy entry of a .po file, one a line: the file and
# line of its msgid, where in the English it is, and how its English starts.
unfinished_entries() { # PO
    awk -v file="$1" '
        function report() {
            if (line && id != "" && (fuzzy || str == ""))
                printf "%s:%d: %s (%s): %s\n", file, line, fuzzy ? "fuzzy" : "untranslated", where, substr(id, 1, 60)
        }
        /^$/ { report(); line = 0; id = ""; str = ""; fuzzy = 0; where = ""; part = "" }
        /^#:/ { where = substr($0, 4) }
        /^#,.*fuzzy/ { fuzzy = 1 }
        /^msgid / { line = NR; part = "id" }
        /^msgstr / { part = "str" }
        /^(msgid|msgstr) "|^"/ {
            text = $0; sub(/^(msgid|msgstr) /, "", text); gsub(/^"|"$/, "", text)
            if (part == "id") id = id text; else if (part == "str") str = str text
        }
        END { report() }
    ' "$1"
}

guide_check() { # WORK_FOLDER
    local failed=0 work=$1 finished code po
    finished=$(grep -v '^#' docs/guide/po/finished | grep . | sort)
    for code in $finished; do
        if ! grep -qx "$code" <<<"$listed"; then
            echo "FAILED: docs/guide/po/finished lists $code, which translations/languages.cmake does not" >&2
            failed=1
        fi
    done
    mkdir -p "$work/guide"
    cp -r docs/guide/po "$work/guide/"
    # --force: the copies are newer than the English, which po4a would
    # otherwise take for catalogues already up to date; the creation date
    # it then writes anew is no change.
    guide_update "$work/guide" --force
    for po in docs/guide/po/guide.pot $(for code in $listed; do echo docs/guide/po/$code.po; done); do
        if [[ ! -f "$po" ]]; then
            echo "FAILED: $po is missing (scripts/translations.sh update makes it)" >&2
            failed=1
        elif ! diff -u -I '^"POT-Creation-Date: ' "$po" "$work/guide/po/$(basename "$po")" >"$work/guide.diff"; then
            echo "FAILED: $po is not up to date with the guide's English (scripts/translations.sh update, then translate):" >&2
            head -n 40 "$work/guide.diff" >&2
            failed=1
        elif [[ "$po" == *.po ]] && ! msgfmt --check -o /dev/null "$po"; then
            echo "FAILED: $po is not a well-formed catalogue" >&2
            failed=1
        fi
    done
    for code in $finished; do
        po=docs/guide/po/$code.po
        [[ -f "$po" ]] || continue
        unfinished_entries "$po" >"$work/unfinished"
        if [[ -s "$work/unfinished" ]]; then
            head -n 25 "$work/unfinished" >&2
            [[ $(wc -l <"$work/unfinished") -gt 25 ]] && echo "... and $(($(wc -l <"$work/unfinished") - 25)) more" >&2
            echo "FAILED: $po, the guide in a finished language, has $(wc -l <"$work/unfinished") paragraphs untranslated or fuzzy" >&2
            failed=1
        fi
    done
    [[ $failed -eq 0 ]] && echo "guide's translations up to date; finished: $(echo $finished)"
    return $failed
}

case "${1:-}${2:+ $2}" in
"update guide")
    guide_update "$guide_folder"
    ;;
"check guide")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    guide_check "$work"
    ;;
update)
    for code in en $listed; do
        lupdate_for "$code" "${sources[@]}" -ts "translations/kestrova_$code.ts"
    done
    guide_update "$guide_folder"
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
    guide_check "$work" || failed=1
    exit $failed
    ;;
*)
    echo "usage: $0 update|check [guide]" >&2
    exit 2
    ;;
esac
