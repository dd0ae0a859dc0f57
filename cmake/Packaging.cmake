# What `cmake --install` puts in place and what `cpack` packs: every program the project builds,
# each with its man page, and the desktop program's menu entry, icons, metainfo and examples.
include(GNUInstallDirs)

set(SLEEVESCRIBE_MAINTAINER "Sleevescribe developers <sleevescribe@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(SLEEVESCRIBE_HOMEPAGE "https://sleevescribe.example.org/"
    CACHE STRING "The project's home page, named by the package and the metainfo")
set(SLEEVESCRIBE_APP_ID "org.sleevescribe.Sleevescribe")
set(SLEEVESCRIBE_ICON_SIZES 16 32 48 64 128 256)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Every executable target under `directory`, so that a program added anywhere in src/ is installed
# and packaged without being listed a second time.
function(sleevescribe_collect_programs directory out)
    set(programs "")
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            list(APPEND programs ${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        sleevescribe_collect_programs(${subdirectory} found)
        list(APPEND programs ${found})
    endforeach()
    set(${out} ${programs} PARENT_SCOPE)
endfunction()

sleevescribe_collect_programs(${PROJECT_SOURCE_DIR}/src SLEEVESCRIBE_PROGRAMS)
list(SORT SLEEVESCRIBE_PROGRAMS)
# The package check compares the package with this list.
string(REPLACE ";" "\n" programs_text "${SLEEVESCRIBE_PROGRAMS}")
file(WRITE ${PROJECT_BINARY_DIR}/packaging/programs.txt "${programs_text}\n")

install(TARGETS ${SLEEVESCRIBE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian keeps man pages and changelogs compressed; -n leaves the time out, so a rebuild is the same.
function(sleevescribe_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9nc ${source} > ${output}
        DEPENDS ${source}
        VERBATIM)
endfunction()

set(compressed "")
foreach(program IN LISTS SLEEVESCRIBE_PROGRAMS)
    set(page ${PROJECT_SOURCE_DIR}/docs/man/${program}.1)
    if(NOT EXISTS ${page})
        message(WARNING "${program} has no man page: write docs/man/${program}.1")
        continue()
    endif()
    sleevescribe_gzip(${page} ${PROJECT_BINARY_DIR}/packaging/${program}.1.gz)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/${program}.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/${program}.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
sleevescribe_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog
                  ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
sleevescribe_gzip(${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/packaging/README.md.gz)
list(APPEND compressed ${PROJECT_BINARY_DIR}/packaging/changelog.gz
     ${PROJECT_BINARY_DIR}/packaging/README.md.gz)
add_custom_target(sleevescribe_compressed_docs ALL DEPENDS ${compressed})

set(provided "")
foreach(program IN LISTS SLEEVESCRIBE_PROGRAMS)
    string(APPEND provided "    <binary>${program}</binary>\n")
endforeach()
string(STRIP "${provided}" provided)
set(SLEEVESCRIBE_PROVIDED_BINARIES "    ${provided}")
set(SLEEVESCRIBE_METAINFO ${PROJECT_BINARY_DIR}/packaging/${SLEEVESCRIBE_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/res/${SLEEVESCRIBE_APP_ID}.metainfo.xml.in
               ${SLEEVESCRIBE_METAINFO} @ONLY)

install(FILES ${PROJECT_SOURCE_DIR}/res/sleevescribe.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SLEEVESCRIBE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/res/icons/sleevescribe.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS SLEEVESCRIBE_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/res/icons/sleevescribe-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME sleevescribe.png)
endforeach()
# The folder main.cpp looks in for the example that seeds a new user settings folder.
install(FILES ${PROJECT_SOURCE_DIR}/examples/Sleevescribe.ini
              ${PROJECT_SOURCE_DIR}/examples/release.json
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sleevescribe)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
              ${PROJECT_BINARY_DIR}/packaging/README.md.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sleevescribe)

set(command_line_programs ${SLEEVESCRIBE_PROGRAMS})
list(REMOVE_ITEM command_line_programs sleevescribe)
list(JOIN command_line_programs ", " command_line_programs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sleevescribe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sleevescribe developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write the forum post of a music release")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sleevescribe is a desktop form into which one music release is typed (title,\n"
    "cover, artist, dates, label, format, review, play list, personnel and\n"
    "download links) and saved as a ready BBCode post for two forums, Corvid Hall\n"
    "and Lantern Square. The layout of each site's post comes from templates in\n"
    "the settings file, which also keeps biography references that turn artist\n"
    "names into links. A Preview shows both posts as they are typed.\n"
    "\n"
    "The command-line programs write the same posts from release files, fill\n"
    "them from music files and keep the settings file:\n"
    "${command_line_programs}.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SLEEVESCRIBE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SLEEVESCRIBE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts the dialog templates name, in their metric-compatible form.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
include(CPack)
