# Where the program and its files are installed, and the Debian package.
# Included from ui/CMakeLists.txt, whose targets and pictures it installs.
#
#   cmake --install build [--prefix DIR]     bin/zemlok, share/zemlok/...
#   -DZEMLOK_DEBIAN_PACKAGE=ON, then cpack   zemlok_<version>_<arch>.deb
#                                            (./zemlok.sh package does both)

option(ZEMLOK_DEBIAN_PACKAGE "Lay the install out as a Debian game and make the .deb with cpack" OFF)

# A Debian game keeps its program in /usr/games and its data under
# /usr/share/games; an install of our own keeps the usual bin/ and share/.
if(ZEMLOK_DEBIAN_PACKAGE)
  set(ZEMLOK_INSTALL_BINDIR games)
  set(ZEMLOK_INSTALL_DATADIR share/games/zemlok)
  set(ZEMLOK_INSTALL_DOCDIR share/doc/zemlok)
else()
  set(ZEMLOK_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(ZEMLOK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/zemlok)
endif()

# The program finds its data from its own folder, so the same build works
# from any prefix, from a package and from a scratch root.
if(ZEMLOK_DEBIAN_PACKAGE)
  set(zemlok_prefix /usr)
else()
  set(zemlok_prefix ${CMAKE_INSTALL_PREFIX})
endif()
cmake_path(ABSOLUTE_PATH ZEMLOK_INSTALL_BINDIR BASE_DIRECTORY ${zemlok_prefix} OUTPUT_VARIABLE zemlok_bindir)
cmake_path(ABSOLUTE_PATH ZEMLOK_INSTALL_DATADIR BASE_DIRECTORY ${zemlok_prefix} OUTPUT_VARIABLE zemlok_datadir)
file(RELATIVE_PATH zemlok_datadir_from_program ${zemlok_bindir} ${zemlok_datadir})
target_compile_definitions(zemlok_help PRIVATE ZEMLOK_DATADIR_FROM_PROGRAM="${zemlok_datadir_from_program}")

install(TARGETS zemlok RUNTIME DESTINATION ${ZEMLOK_INSTALL_BINDIR})

# A desktop citizen: the help file, the menu entry, the icon in the hicolor
# theme and the AppStream description, each where the desktop looks.
install(FILES ${ZEMLOK_HELP_SOURCE} DESTINATION ${ZEMLOK_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${ZEMLOK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${ZEMLOK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZEMLOK_ART_DIR}/zemlok.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${ZEMLOK_APP_ID}.svg)
foreach(size IN LISTS ZEMLOK_ICON_SIZES)
  install(FILES ${ZEMLOK_ART_DIR}/zemlok-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ZEMLOK_APP_ID}.png)
endforeach()

# The manual page names the help file where this install puts it.
set(ZEMLOK_HELP_PATH ${zemlok_datadir}/ZEMLOK.HLP)
configure_file(${PROJECT_SOURCE_DIR}/data/zemlok.6.in ${CMAKE_CURRENT_BINARY_DIR}/zemlok.6 @ONLY)

if(NOT ZEMLOK_DEBIAN_PACKAGE)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zemlok.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  return()
endif()

# The package: Debian wants the manual page and the changelog compressed
# (without time stamps, so that a rebuild gives the same files), the
# licence as the copyright file, and the program stripped.
find_program(ZEMLOK_GZIP gzip REQUIRED)
set(zemlok_docs ${CMAKE_CURRENT_BINARY_DIR}/zemlok.6.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${zemlok_docs}
  COMMAND ${ZEMLOK_GZIP} -9nf -k zemlok.6 changelog
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zemlok.6 ${CMAKE_CURRENT_BINARY_DIR}/changelog
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(zemlok_package_docs DEPENDS ${zemlok_docs})
# Building the program is all that cpack needs built first.
add_dependencies(zemlok zemlok_package_docs)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Debian's hardening: relocations read-only, and bound at start.
target_link_options(zemlok PRIVATE -Wl,-z,relro -Wl,-z,now)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zemlok.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${ZEMLOK_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${ZEMLOK_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME zemlok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number guessing game of Bulls and Hits")
set(CPACK_PACKAGE_DESCRIPTION "Zemlok is the game of Bulls and Hits: guess a number of four different
digits, rated after each guess by its Bulls (right digit, right place)
and Hits (right digit, wrong place).

Play alone against the computer's secret number, or play a match in
which the computer hunts for your number too, at one of three strengths.")
set(CPACK_PACKAGE_CONTACT "The Zemlok developers <zemlok@zemlok.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${zemlok_prefix})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
