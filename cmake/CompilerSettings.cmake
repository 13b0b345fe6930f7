# Warnings are errors in the developer presets and CI (CMAKE_COMPILE_WARNING_AS_ERROR
# in CMakePresets.json), not for whoever builds the sources with another
# compiler. The arithmetic relies on the x87 extended format, so no
# floating-point shortcuts are allowed anywhere. WebAssembly has no x87: the
# core carries a software extended type there.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64" AND NOT EMSCRIPTEN)
    message(FATAL_ERROR "Kestrova's arithmetic needs the x87 80-bit extended format of x86-64")
endif()

add_library(kestrova_build_settings INTERFACE)
target_compile_options(kestrova_build_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
    -ffp-contract=off -fno-fast-math)

if(NOT KESTROVA_FUZZ AND NOT KESTROVA_SANITIZE AND NOT WIN32 AND NOT EMSCRIPTEN)
    # The hardening Debian builds with, in every optimised build.
    target_compile_definitions(kestrova_build_settings INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_link_options(kestrova_build_settings INTERFACE LINKER:-z,relro,-z,now)
endif()

if(EMSCRIPTEN)
    # The core reports its arithmetic errors by throwing, and Emscripten
    # leaves C++ exceptions off unless every object and the link ask for
    # them: set for the whole tree, GoogleTest included.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
endif()

# A program run by Node (the command line, the tests of the core): it reads
# and writes the real files and standard streams, compiles its WebAssembly
# at once (Node 20's fetch cannot load a file path), and ends with main's
# exit code once stdout and stderr are flushed.
function(kestrova_node_program target)
    if(EMSCRIPTEN)
        target_link_options(${target} PRIVATE
            -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
            -sALLOW_MEMORY_GROWTH=1)
    endif()
endfunction()

if(KESTROVA_FUZZ)
    # Coverage for libFuzzer in all of our code; the fuzz targets add the driver.
    target_compile_options(kestrova_build_settings INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kestrova_build_settings INTERFACE -fsanitize=address,undefined)
elseif(KESTROVA_SANITIZE)
    target_compile_options(kestrova_build_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kestrova_build_settings INTERFACE -fsanitize=address,undefined)
endif()

# Strict string handling for everything built on Qt.
add_library(kestrova_qt_settings INTERFACE)
target_compile_definitions(kestrova_qt_settings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_link_libraries(kestrova_qt_settings INTERFACE kestrova_build_settings)

# A Windows program without Qt carries its C++ runtime inside, so it runs
# on its own (the command line, the tests of the core and the stores).
# Whatever links Qt must share the runtime DLLs Qt's own DLLs use.
function(kestrova_self_contained target)
    if(WIN32)
        target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
    endif()
endfunction()
