#!/usr/bin/env bash
# The guide's sources in every language, made from the English and the
# translation catalogues (docs/guide/po), for the build to turn into pages:
#   guide-sources.sh OUT
# writes OUT/<code>/*.md, OUT/<code>/guide.yaml and OUT/<code>/images/* for
# en and each language of translations/languages.cmake. English is copied;
# the other languages' pages and drawings are translated by po4a, a
# paragraph without a finished translation left in English. A language's
# pictures of the windows are its own (docs/guide/<code>/images/) where it
# has them, else the English ones. Every heading gets the English page's
# anchor, so a link or Help's page#section finds it in every language.
# The catalogues are only read: a build never changes the sources. A file
# of OUT that comes out the same is left untouched, so what is made from it
# is not made again.
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 OUT" >&2; exit 2; }
source "$(dirname "$0")/guide-po4a.sh"
mkdir -p "$1"
final=$(cd "$1" && pwd)
english=$guide_folder/en
languages=$(guide_languages)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out

# The languages translated side by side, each by a po4a of its own.
pids=()
for code in $languages; do
    mkdir -p "$work/$code"
    guide_po4a "$code" --no-update --srcdir "$guide_folder" --destdir "$work/$code" --quiet \
        > "$work/$code.log" 2>&1 &
    pids+=($!)
done

# Meanwhile English, and each page's anchors as pandoc names them.
mkdir -p "$out/en/images"
cp "$english"/*.md "$english/guide.yaml" "$out/en/"
cp "$english"/images/*.svg "$english"/images/*.png "$out/en/images/"
for page in "$english"/*.md; do
    pandoc --from=markdown --to=html5 "$page" | grep -o '<h[1-6] id="[^"]*"' | sed 's/.*id="\(.*\)"/\1/' \
        > "$work/$(basename "$page" .md).ids"
done

# Gives each heading of a page in OUT its English anchor, in order: CODE PAGE.
anchor_headings() {
    local file=$out/$1/$2.md
    awk -v ids="$work/$2.ids" -v file="$1/$2.md" '
        BEGIN { while ((getline id < ids) > 0) anchor[++count] = id }
        /^(```|~~~)/ { fenced = !fenced }
        !fenced && /^#+ / {
            if (++n > count) { print file ": more headings than the English page" > "/dev/stderr"; failed = 1 }
            else if ($0 !~ /\{#[^}]*\} *$/) $0 = $0 " {#" anchor[n] "}"
        }
        { print }
        END {
            if (n < count) { print file ": fewer headings than the English page" > "/dev/stderr"; failed = 1 }
            exit failed
        }' "$file" > "$file.anchored"
    mv "$file.anchored" "$file"
}
for page in "$english"/*.md; do
    anchor_headings en "$(basename "$page" .md)"
done

failed=0
set -- $languages
for pid in "${pids[@]}"; do
    code=$1
    shift
    if ! wait "$pid"; then
        echo "guide-sources: po4a failed for $code:" >&2
        cat "$work/$code.log" >&2
        failed=1
        continue
    fi
    mv "$work/$code/$code" "$out/$code"
    for page in "$english"/*.md; do
        anchor_headings "$code" "$(basename "$page" .md)" || failed=1
    done
    for picture in "$english"/images/*.png; do
        own=$guide_folder/$code/images/$(basename "$picture")
        [[ -f "$own" ]] && picture=$own
        cp "$picture" "$out/$code/images/"
    done
done
[[ $failed -eq 0 ]] || exit 1

# Into OUT: what changed, what is new, and what went away.
for code in en $languages; do
    mkdir -p "$final/$code"
    { LC_ALL=C diff -rq "$out/$code" "$final/$code" || true; } | while read -r line; do
        case "$line" in
        "Files $out/"*)
            file=${line#Files $out/}
            file=${file%% and *}
            cp "$out/$file" "$final/$file"
            ;;
        "Only in $out/"*)
            place=${line#Only in $out/}
            cp -r "$out/${place%%: *}/${place#*: }" "$final/${place%%: *}/"
            ;;
        "Only in $final/"*)
            place=${line#Only in }
            rm -r "${place%%: *}/${place#*: }"
            ;;
        esac
    done
done
