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

guide_po4a() {
    local languages=$1
    shift
    (cd "$guide_folder" && PERL5LIB="$guide_folder/po4a${PERL5LIB:+:$PERL5LIB}" \
        po4a --variable langs="$languages" --package-name "Kestrova guide" \
            --package-version "" --copyright-holder "the Kestrova developers" "$@" po4a.cfg)
}
