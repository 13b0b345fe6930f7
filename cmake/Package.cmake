# The Debian package (./dev package): everything `cmake --install` puts in
# place, under /usr, with the manual pages, the copyright file and the
# changelog that Debian's policy asks for.
set(KESTROVA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kestrova)

# Manual pages and the changelog are installed compressed, as Debian keeps them.
find_program(KESTROVA_GZIP gzip REQUIRED)
set(KESTROVA_COMPRESSED)
function(kestrova_gzip source target)
    add_custom_command(OUTPUT ${target}
        COMMAND ${KESTROVA_GZIP} -9 -n -c ${source} > ${target}
        DEPENDS ${source} VERBATIM)
    set(KESTROVA_COMPRESSED ${KESTROVA_COMPRESSED} ${target} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
foreach(page kestrova kestrova-cli)
    kestrova_gzip(${PROJECT_SOURCE_DIR}/data/man/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
kestrova_gzip(${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
add_custom_target(kestrova_compressed_docs ALL DEPENDS ${KESTROVA_COMPRESSED})
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz ${PROJECT_BINARY_DIR}/debian/copyright
        DESTINATION ${KESTROVA_DOC_DIR})
# Lintian's notes on the package, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kestrova)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kestrova developers")
set(CPACK_PACKAGE_CONTACT "The Kestrova developers <kestrova@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "packing thickness for off-centre turning in a three-jaw chuck")
set(CPACK_PACKAGE_DESCRIPTION "A calculator for lathe work. A round part held in a three-jaw chuck runs
off centre when a packing piece (a shim) sits between the part and one jaw.
Given the part diameter, the offset required and the width of the jaw faces,
in inch or millimetres, Kestrova computes the packing thickness and warns
when the part would fall out between the two unpacked jaws. Shim charts give
the packing for a range of offsets and the offset for each shim of a stock,
with the swing diameter, to print or save as PDF. kestrova-cli does the same
on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries it links, found by dpkg-shlibdeps (libqt6svg6 among
# them, which also holds the SVG image and icon plugins), and what Qt loads
# at run time that no linker sees: the platform themes and input contexts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")
include(CPack)
