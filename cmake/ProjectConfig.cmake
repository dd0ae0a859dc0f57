# Settings every target of the project shares; link sleevescribe_config to get them.
add_library(sleevescribe_config INTERFACE)
target_compile_features(sleevescribe_config INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(sleevescribe_config INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    $<$<BOOL:${SLEEVESCRIBE_WERROR}>:-Werror>
    # g++ 12 at -O3 reports overlapping copies inside std::string's own operator+ (GCC bug 105651).
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
target_compile_definitions(sleevescribe_config INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_USE_QSTRINGBUILDER)

set(SLEEVESCRIBE_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(SLEEVESCRIBE_SANITIZE)
    target_compile_options(sleevescribe_config INTERFACE
        -fsanitize=${SLEEVESCRIBE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(sleevescribe_config INTERFACE -fsanitize=${SLEEVESCRIBE_SANITIZE})
endif()

# Every program links only the shared libraries it calls: the form starts without the music
# libraries, which its music reader module brings at the first import.
target_link_options(sleevescribe_config INTERFACE LINKER:--as-needed)
# The core also goes into that module, so it is position-independent; without interposition, as
# in a program, calls inside it stay direct and inline.
target_compile_options(sleevescribe_config INTERFACE
    $<$<BOOL:$<TARGET_PROPERTY:POSITION_INDEPENDENT_CODE>>:-fno-semantic-interposition>)

# Where the module is: in the build tree, found through every program's run path; installed, in
# a folder of the program's own below the library folder, found from the program's folder
# (a level deeper than a system library, so that the package runs no ldconfig for it).
include(GNUInstallDirs)
set(SLEEVESCRIBE_MODULE_BUILD_DIR ${PROJECT_BINARY_DIR}/modules)
set(CMAKE_BUILD_RPATH ${SLEEVESCRIBE_MODULE_BUILD_DIR})
set(SLEEVESCRIBE_MUSIC_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/sleevescribe/modules)
cmake_path(RELATIVE_PATH SLEEVESCRIBE_MUSIC_MODULE_INSTALL_DIR
    BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE SLEEVESCRIBE_MUSIC_MODULE_FROM_BINDIR)
