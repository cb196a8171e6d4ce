# Installation, laid out as GNUInstallDirs and Debian expect:
#   BINDIR             the launcher `orlam` and the level maker's tools orlam-levelart,
#                      orlam-levelcheck, orlam-solver and orlam-xmltree
#   LIBEXECDIR/orlam   the game itself, which the launcher starts in the player's data folder
#   DATADIR/orlam      the data tree: levels, interface pictures, font, transitions, sounds
#   DATAROOTDIR        what desktops and man look for: the desktop entry, the AppStream
#                      metainfo, the hicolor icons, the manual pages; the licence and changelog
# Debian puts games in -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games (given
# relative or absolute); the desktop's files stay under the data root wherever the game goes.
# The same rules make the Debian package (cpack -G DEB, see scripts/package.sh).
include(GNUInstallDirs)

# GNUInstallDirs names the documentation folder after the project, "Orlam"; a distribution names
# it after the package.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
    set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/orlam)
endif()

file(STRINGS ${PROJECT_SOURCE_DIR}/src/shell/version.h versionLine REGEX "gameVersion = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ORLAM_VERSION "${versionLine}")
set(ORLAM_PACKAGE_CONTACT "The Orlam developers <developers@orlam.invalid>"
    CACHE STRING "Maintainer of the Debian package: name and address")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)

# The game and its data.
install(TARGETS orlam RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/orlam)
install(DIRECTORY data/level data/img data/postEffect data/sound DESTINATION ${CMAKE_INSTALL_DATADIR}/orlam)
# The font's licence is stated in the copyright file with the rest.
install(FILES data/font/Justus-Bold.ttf DESTINATION ${CMAKE_INSTALL_DATADIR}/orlam/font)

# The launcher finds the game and its data relative to itself, through the full paths: they stay
# right whether the directories are given relative to the prefix or absolute, and under DESTDIR.
file(RELATIVE_PATH RELATIVE_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/orlam)
file(RELATIVE_PATH RELATIVE_BINARY ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orlam/orlam)
configure_file(${packaging}/orlam-launcher.sh ${staged}/orlam @ONLY)
install(PROGRAMS ${staged}/orlam DESTINATION ${CMAKE_INSTALL_BINDIR})

# The level maker's tools, under names that cannot clash with other programs.
foreach(tool levelart levelcheck solver xmltree)
    install(PROGRAMS $<TARGET_FILE:${tool}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME orlam-${tool})
    # install(PROGRAMS) ignores --strip, which install(TARGETS) honours: strip the copies alike.
    if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR})
        set(installed "\$ENV{DESTDIR}${CMAKE_INSTALL_BINDIR}/orlam-${tool}")
    else()
        set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orlam-${tool}")
    endif()
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"${installed}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# For the desktop: entry, metainfo and the icon at every size the hicolor theme asks for. The
# 128 one is also the window's icon (img/orlam.png in the data tree).
install(FILES ${packaging}/orlam.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${packaging}/io.github.orlam.Orlam.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${packaging}/icons/orlam-${size}.png DESTINATION
            ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps RENAME orlam.png)
endforeach()

# Manual pages and the changelog, compressed the way distributions ship them (no time stamp, so
# the same sources give the same package).
set(compressed "")
foreach(page orlam.6 orlam-levelart.6 orlam-levelcheck.6 orlam-solver.6 orlam-xmltree.6 changelog)
    if(page STREQUAL "changelog")
        set(source ${packaging}/changelog)
    else()
        set(source ${packaging}/man/${page})
    endif()
    add_custom_command(OUTPUT ${staged}/${page}.gz
        COMMAND sh -c "gzip -9n -c '${source}' > '${staged}/${page}.gz'"
        DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${staged}/${page}.gz)
endforeach()
add_custom_target(compressedDocs ALL DEPENDS ${compressed})
list(FILTER compressed EXCLUDE REGEX "changelog")
install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${staged}/changelog.gz ${PROJECT_SOURCE_DIR}/docs/levels.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The copyright file states the licence of every installed file: the project's own (LICENSE) and
# the font's, taken from the font's own copyright file.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ORLAM_LICENCE)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" ORLAM_LICENCE "${ORLAM_LICENCE}")
string(STRIP "${ORLAM_LICENCE}" ORLAM_LICENCE)
string(REGEX REPLACE "\n\n" "\n.\n" ORLAM_LICENCE "${ORLAM_LICENCE}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" ORLAM_LICENCE " ${ORLAM_LICENCE}")
file(READ ${PROJECT_SOURCE_DIR}/data/font/LICENSE-Quicksand.txt FONT_LICENCE)
string(REGEX REPLACE ".*\nLicense: OFL-1.1\n" "" FONT_LICENCE "${FONT_LICENCE}")
string(REGEX REPLACE "\n\n.*" "" FONT_LICENCE "${FONT_LICENCE}")
configure_file(${packaging}/copyright.in ${staged}/copyright @ONLY)
install(FILES ${staged}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/data/font/LICENSE-Quicksand.txt)

# The Debian package, from the rules above.
set(CPACK_PACKAGE_NAME orlam)
set(CPACK_PACKAGE_VERSION ${ORLAM_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orlam developers")
set(CPACK_PACKAGE_CONTACT ${ORLAM_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Orlam is a puzzle played with the mouse: drag rigid blocks on a grid board
until every target is covered. A held block follows the pointer and pushes
whatever it runs into; stone walls stop every push, some blocks travel along
one axis only, and see-through blocks of the same stripes pass through each
other. Solved levels are remembered and marked in the level browser.

Levels are plain folders with a level file and pictures. Players add their
own packs beside the shipped ones, and the level maker's tools come with the
game: orlam-levelart draws a level's pictures, orlam-levelcheck finds a level
maker's mistakes, orlam-solver proves a level solvable and orlam-xmltree
checks a level file.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/orlam/orlam")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Absolute install directories must land in the package, not on the building machine.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
