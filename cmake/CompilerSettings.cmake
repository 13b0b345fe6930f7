# Warnings are errors in every build of ours; the arithmetic relies on the
# x87 extended format, so no floating-point shortcuts are allowed anywhere.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64")
    message(FATAL_ERROR "Kestrova's arithmetic needs the x87 80-bit extended format of x86-64")
endif()

add_library(kestrova_build_settings INTERFACE)
target_compile_options(kestrova_build_settings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
    -Werror
    -ffp-contract=off -fno-fast-math)

if(KESTROVA_SANITIZE)
    target_compile_options(kestrova_build_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kestrova_build_settings INTERFACE -fsanitize=address,undefined)
endif()
