# The Windows program as Windows users install it (./dev windows):
#   kestrova-<version>-win64.zip    both programs with every DLL and plugin
#                                   they load, to unzip anywhere and run;
#   kestrova-<version>-setup.exe    a 64-bit NSIS installer of the same files.
# windeployqt is a Windows program, so the build lists what it would pick.

set(KESTROVA_PACKAGE_NAME kestrova-${PROJECT_VERSION}-win64)
set(KESTROVA_INSTALLER_NAME kestrova-${PROJECT_VERSION}-setup.exe)
set(KESTROVA_PACKAGE_DIR ${PROJECT_BINARY_DIR}/windows-package)
set(KESTROVA_STAGE ${KESTROVA_PACKAGE_DIR}/${KESTROVA_PACKAGE_NAME})

# Qt's libraries and the plugins a Widgets program with an SVG illustration,
# printing and the Windows style loads.
set(KESTROVA_QT_BIN ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(KESTROVA_QT_PLUGINS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
set(KESTROVA_DEPLOYED_DLLS
    ${KESTROVA_QT_BIN}/Qt6Core.dll ${KESTROVA_QT_BIN}/Qt6Gui.dll ${KESTROVA_QT_BIN}/Qt6Widgets.dll
    ${KESTROVA_QT_BIN}/Qt6Svg.dll ${KESTROVA_QT_BIN}/Qt6PrintSupport.dll)
# The shared mingw-w64 runtime Qt's DLLs were built with, without the debug
# information Debian ships in it (libstdc++ shrinks from 23 MB to 4 MB).
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/runtime)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path ${path} REALPATH)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "The mingw-w64 runtime ${runtime} is not found")
    endif()
    execute_process(COMMAND ${CMAKE_STRIP} --strip-debug -o ${PROJECT_BINARY_DIR}/runtime/${runtime} ${path}
        COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND KESTROVA_DEPLOYED_DLLS ${PROJECT_BINARY_DIR}/runtime/${runtime})
endforeach()
set(KESTROVA_DEPLOYED_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qsvg.dll
    iconengines/qsvgicon.dll)

install(FILES ${KESTROVA_DEPLOYED_DLLS} DESTINATION .)
foreach(plugin ${KESTROVA_DEPLOYED_PLUGINS})
    get_filename_component(folder ${plugin} DIRECTORY)
    install(FILES ${KESTROVA_QT_PLUGINS}/${plugin} DESTINATION ${folder})
endforeach()
# Qt's own translations of its dialogs and standard buttons, for each
# language Kestrova speaks, from the build machine's Qt (Debian's
# qt6-translations-l10n), in a translations folder beside the programs.
set(KESTROVA_QT_TRANSLATIONS "")
foreach(code ${KESTROVA_LANGUAGE_CODES})
    find_file(KESTROVA_QTBASE_${code} qtbase_${code}.qm
        PATHS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT KESTROVA_QTBASE_${code})
        message(FATAL_ERROR "Qt's translation qtbase_${code}.qm is not found (Debian's qt6-translations-l10n)")
    endif()
    list(APPEND KESTROVA_QT_TRANSLATIONS ${KESTROVA_QTBASE_${code}})
endforeach()
install(FILES ${KESTROVA_QT_TRANSLATIONS} DESTINATION translations)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)

# Every file the packages hold, as the installer puts them in place and its
# uninstaller removes them again (and nothing else).
set(KESTROVA_PACKAGED_FILES kestrova.exe kestrova-cli.exe README.txt ${KESTROVA_DEPLOYED_PLUGINS})
foreach(file ${KESTROVA_GUIDE_FILES})
    list(APPEND KESTROVA_PACKAGED_FILES ${KESTROVA_GUIDE_INSTALL_DIR}/${file})
endforeach()
foreach(code ${KESTROVA_LANGUAGE_CODES})
    list(APPEND KESTROVA_PACKAGED_FILES translations/qtbase_${code}.qm)
endforeach()
foreach(dll ${KESTROVA_DEPLOYED_DLLS})
    get_filename_component(name ${dll} NAME)
    list(APPEND KESTROVA_PACKAGED_FILES ${name})
endforeach()
set(install_lines "")
set(uninstall_lines "")
set(folders "")
foreach(file ${KESTROVA_PACKAGED_FILES})
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n  File \"${KESTROVA_PACKAGE_NAME}\\${windows_file}\"\n")
    string(APPEND uninstall_lines "  Delete \"$INSTDIR\\${windows_file}\"\n")
    # The folder and those it is in, each removed once it is empty.
    while(folder AND NOT folder IN_LIST folders)
        list(APPEND folders ${folder})
        get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
endforeach()
list(SORT folders ORDER DESCENDING) # a folder after the folders inside it
foreach(folder ${folders})
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND uninstall_lines "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
set(KESTROVA_NSIS_INSTALL_FILES "${install_lines}")
set(KESTROVA_NSIS_UNINSTALL_FILES "${uninstall_lines}")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/installer.nsi.in ${KESTROVA_PACKAGE_DIR}/installer.nsi @ONLY)

find_program(KESTROVA_MAKENSIS makensis)
if(NOT KESTROVA_MAKENSIS)
    message(FATAL_ERROR "makensis (Debian's nsis) is needed for the Windows installer")
endif()
add_custom_target(windows_packages ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${KESTROVA_STAGE}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${KESTROVA_STAGE} --strip
    COMMAND ${CMAKE_COMMAND} -E tar cf ${KESTROVA_PACKAGE_NAME}.zip --format=zip ${KESTROVA_PACKAGE_NAME}
    COMMAND ${KESTROVA_MAKENSIS} -V2 -DOUTFILE=${KESTROVA_INSTALLER_NAME} installer.nsi
    WORKING_DIRECTORY ${KESTROVA_PACKAGE_DIR}
    COMMENT "Windows packages: ${KESTROVA_PACKAGE_NAME}.zip and ${KESTROVA_INSTALLER_NAME}"
    VERBATIM)
add_dependencies(windows_packages kestrova kestrova-cli)

# The window tests run from the build folder under Wine: the same DLLs and
# plugins beside them, with Qt Test and the offscreen platform.
if(KESTROVA_QT_TESTS)
    file(COPY ${KESTROVA_DEPLOYED_DLLS} ${KESTROVA_QT_BIN}/Qt6Test.dll DESTINATION ${PROJECT_BINARY_DIR})
    foreach(plugin ${KESTROVA_DEPLOYED_PLUGINS} platforms/qoffscreen.dll)
        get_filename_component(folder ${plugin} DIRECTORY)
        file(COPY ${KESTROVA_QT_PLUGINS}/${plugin} DESTINATION ${PROJECT_BINARY_DIR}/${folder})
    endforeach()
    file(COPY ${KESTROVA_QT_TRANSLATIONS} DESTINATION ${PROJECT_BINARY_DIR}/translations)
endif()
