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
