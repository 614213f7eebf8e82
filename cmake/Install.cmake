# Where the program and its files are installed. Included from
# ui/CMakeLists.txt, whose targets and pictures it installs.
#
#   cmake --install build [--prefix DIR]     bin/zemlok, share/zemlok/...
#   -DZEMLOK_GAMES_LAYOUT=ON                 games/zemlok, share/games/zemlok/...
#                                            (debian/rules builds so)

# A Debian game keeps its program in /usr/games and its data under
# /usr/share/games; an install of our own keeps the usual bin/ and share/.
# Only the program and its data folder move: the menu entry, the icons, the
# AppStream file and the manual page stay where the desktop looks for them.
option(ZEMLOK_GAMES_LAYOUT "Install as a Debian game: the program in games/, its data in share/games/zemlok" OFF)
if(ZEMLOK_GAMES_LAYOUT)
  set(ZEMLOK_INSTALL_BINDIR games)
  set(ZEMLOK_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/zemlok)
else()
  set(ZEMLOK_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(ZEMLOK_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/zemlok)
endif()

# The program finds its data from its own folder, so the same build works
# from any prefix, from a package and from a scratch root.
cmake_path(ABSOLUTE_PATH ZEMLOK_INSTALL_BINDIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE zemlok_bindir)
cmake_path(ABSOLUTE_PATH ZEMLOK_INSTALL_DATADIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE zemlok_datadir)
file(RELATIVE_PATH zemlok_datadir_from_program ${zemlok_bindir} ${zemlok_datadir})
target_compile_definitions(zemlok_help PRIVATE ZEMLOK_DATADIR_FROM_PROGRAM="${zemlok_datadir_from_program}")
target_compile_definitions(zemlok_language PRIVATE ZEMLOK_DATADIR_FROM_PROGRAM="${zemlok_datadir_from_program}")

# Installed as built: stripping and the debug symbols' own package are the
# packager's business (dh_strip).
install(TARGETS zemlok RUNTIME DESTINATION ${ZEMLOK_INSTALL_BINDIR})

# The AppStream file's screenshots are the pictures of docs/, which software
# centres load from the web alone (appstreamcli validate wants a web
# address): they are listed once the project publishes them somewhere,
# e.g. -DZEMLOK_SCREENSHOT_URL=https://.../docs, and left out until then.
set(ZEMLOK_SCREENSHOT_URL "" CACHE STRING "Web address of the folder holding the pictures of docs/, for the AppStream file")
set(ZEMLOK_SCREENSHOTS "")
if(ZEMLOK_SCREENSHOT_URL)
  file(STRINGS ${PROJECT_SOURCE_DIR}/data/screenshots.txt zemlok_shots REGEX "^[^#]")
  set(zemlok_kind " type=\"default\"")
  string(APPEND ZEMLOK_SCREENSHOTS "  <screenshots>\n")
  foreach(shot IN LISTS zemlok_shots)
    string(REGEX MATCH "^([^\t]+)\t(.+)$" _ "${shot}")
    string(APPEND ZEMLOK_SCREENSHOTS "    <screenshot${zemlok_kind}>\n"
      "      <caption>${CMAKE_MATCH_2}</caption>\n"
      "      <image>${ZEMLOK_SCREENSHOT_URL}/${CMAKE_MATCH_1}</image>\n"
      "    </screenshot>\n")
    set(zemlok_kind "")
  endforeach()
  string(APPEND ZEMLOK_SCREENSHOTS "  </screenshots>\n")
endif()
set(ZEMLOK_METAINFO_UNTRANSLATED ${CMAKE_CURRENT_BINARY_DIR}/untranslated/${ZEMLOK_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/${ZEMLOK_APP_ID}.metainfo.xml.in ${ZEMLOK_METAINFO_UNTRANSLATED} @ONLY)

# The desktop entry, the AppStream file and the manual page in every
# language translated, and the languages of the help file.
include(${PROJECT_SOURCE_DIR}/cmake/DataTranslations.cmake)

# A desktop citizen: the help file, the menu entry, the icon in the hicolor
# theme and the AppStream description, each where the desktop looks.
# Each translation of the help file in help/<code>/ of the data folder.
install(FILES ${ZEMLOK_HELP_SOURCE} DESTINATION ${ZEMLOK_INSTALL_DATADIR})
# The translations, in the data folder's translations/, where the program
# looks for them from its own folder.
list(TRANSFORM ZEMLOK_LANGUAGES PREPEND ${ZEMLOK_QM_DIR}/zemlok_ OUTPUT_VARIABLE zemlok_qm_files)
list(TRANSFORM zemlok_qm_files APPEND .qm)
install(FILES ${zemlok_qm_files} DESTINATION ${ZEMLOK_INSTALL_DATADIR}/translations)
foreach(code IN LISTS ZEMLOK_HELP_LANGUAGES)
  install(FILES ${PROJECT_SOURCE_DIR}/data/help/${code}/ZEMLOK.HLP DESTINATION ${ZEMLOK_INSTALL_DATADIR}/help/${code})
endforeach()
install(FILES ${ZEMLOK_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${ZEMLOK_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${ZEMLOK_ART_DIR}/zemlok.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
  RENAME ${ZEMLOK_APP_ID}.svg)
foreach(size IN LISTS ZEMLOK_ICON_SIZES)
  install(FILES ${ZEMLOK_ART_DIR}/zemlok-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps RENAME ${ZEMLOK_APP_ID}.png)
endforeach()

# The manual page names the help file where this install puts it, so it is
# written when the install runs, for the prefix given then
# (cmake --install --prefix DIR), not the one configured. A translated page
# (share/man/<code>/man6) names the help file of its language where there is
# one.
set(zemlok_page ${CMAKE_CURRENT_BINARY_DIR}/install/zemlok.6)
install(CODE "
  set(ZEMLOK_HELP_DIR [[${ZEMLOK_INSTALL_DATADIR}]])
  cmake_path(ABSOLUTE_PATH ZEMLOK_HELP_DIR BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
  set(ZEMLOK_HELP_PATH \"\${ZEMLOK_HELP_DIR}/ZEMLOK.HLP\")
  set(PROJECT_VERSION [[${PROJECT_VERSION}]])
  configure_file([[${PROJECT_SOURCE_DIR}/data/zemlok.6.in]] [[${zemlok_page}]] @ONLY)
  set(help_languages [[${ZEMLOK_HELP_LANGUAGES}]])
  foreach(code IN ITEMS ${ZEMLOK_MAN_LANGUAGES})
    set(ZEMLOK_HELP_PATH \"\${ZEMLOK_HELP_DIR}/ZEMLOK.HLP\")
    list(FIND help_languages \${code} found)
    if(NOT found EQUAL -1)
      set(ZEMLOK_HELP_PATH \"\${ZEMLOK_HELP_DIR}/help/\${code}/ZEMLOK.HLP\")
    endif()
    configure_file(\"${PROJECT_BINARY_DIR}/po/man/\${code}/zemlok.6.in\" \"${CMAKE_CURRENT_BINARY_DIR}/install/\${code}/zemlok.6\" @ONLY)
  endforeach()
")
install(FILES ${zemlok_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(code IN LISTS ZEMLOK_MAN_LANGUAGES)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/${code}/zemlok.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/${code}/man6)
endforeach()
