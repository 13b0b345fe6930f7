# Sourced by scripts/translations.sh and scripts/guide-sources.sh: po4a on
# the guide's docs/guide/po4a.cfg, for the languages Kestrova speaks.
#   guide_languages            the language codes of translations/languages.cmake
#   guide_po4a LANGS ARGS...   po4a with the guide's own Markdown module, for
#                              the languages LANGS ("de fr"), run in docs/guide
guide_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
guide_folder=$guide_root/docs/guide

guide_languages() {
    sed -n 's/^ *"\([A-Za-z_]*\)|.*$/\1/p' "$guide_root/translations/languages.cmake"
}

# The English pages, index first, then as the index links them, then any
# other; and the drawings as the pages show them, then any other.
guide_pages() {
    local en=$guide_folder/en
    {
        echo index
        grep -o '([a-z0-9-]*\.md[)#]' "$en/index.md" | sed 's/^(\(.*\)\.md.$/\1/'
        ls "$en" | sed -n 's/\.md$//p' | LC_ALL=C sort
    } | awk '!seen[$0]++' | while read -r page; do [[ -f "$en/$page.md" ]] && echo "$page"; done
}
guide_drawings() {
    local en=$guide_folder/en
    {
        for page in $(guide_pages); do grep -o 'images/[A-Za-z0-9_-]*\.svg' "$en/$page.md" | sed 's|^images/||'; done
        ls "$en/images" | grep '\.svg$' | LC_ALL=C sort
    } | awk '!seen[$0]++' | while read -r drawing; do [[ -f "$en/images/$drawing" ]] && echo "$drawing"; done
}

# docs/guide/po4a.cfg with a line for each page, the words and each drawing.
guide_po4a_config() {
    local page drawing
    cat "$guide_folder/po4a.cfg"
    for page in $(guide_pages); do
        echo "[type: page] en/$page.md \$lang:\$lang/$page.md"
    done
    echo "[type: words] en/guide.yaml \$lang:\$lang/guide.yaml"
    for drawing in $(guide_drawings); do
        echo "[type: drawing] en/images/$drawing \$lang:\$lang/images/$drawing"
    done
}

guide_po4a() {
    local languages=$1 config status=0
    shift
    config=$(mktemp)
    guide_po4a_config >"$config"
    (cd "$guide_folder" && PERL5LIB="$guide_folder/po4a${PERL5LIB:+:$PERL5LIB}" \
        po4a --variable langs="$languages" --package-name "Kestrova guide" \
            --package-version "" --copyright-holder "the Kestrova developers" "$@" "$config") || status=$?
    rm -f "$config"
    return $status
}
