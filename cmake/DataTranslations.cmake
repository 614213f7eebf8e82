# The translations of everything but the program's own texts: the desktop
# entry and the AppStream file through gettext, the manual page through
# po4a, and the help file, one per language. Included from Install.cmake,
# which installs what this makes.
#
#   po/desktop/<code>.po, po/desktop/LINGUAS   the desktop entry and the AppStream file
#   po/man/<code>.po, po/man/po4a.cfg          the manual page
#   data/help/<code>/ZEMLOK.HLP                the help file (copied by ui/CMakeLists.txt)
find_program(ZEMLOK_MSGFMT msgfmt REQUIRED)
find_program(ZEMLOK_PO4A po4a REQUIRED)

# --- The desktop entry and the AppStream file: every language of LINGUAS
# merged into the one installed file, as the desktop and the software
# centres read it.
set(zemlok_desktop_po ${PROJECT_SOURCE_DIR}/po/desktop)
file(STRINGS ${zemlok_desktop_po}/LINGUAS zemlok_linguas REGEX "^[^#]")
string(REPLACE " " ";" zemlok_linguas "${zemlok_linguas}")
list(FILTER zemlok_linguas EXCLUDE REGEX "^$")
set(ZEMLOK_DESKTOP_LANGUAGES ${zemlok_linguas})
list(TRANSFORM zemlok_linguas PREPEND ${zemlok_desktop_po}/ OUTPUT_VARIABLE zemlok_desktop_pos)
list(TRANSFORM zemlok_desktop_pos APPEND .po)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zemlok_desktop_po}/LINGUAS)

set(ZEMLOK_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/${ZEMLOK_APP_ID}.desktop)
add_custom_command(OUTPUT ${ZEMLOK_DESKTOP_FILE}
  COMMAND ${ZEMLOK_MSGFMT} --desktop --template ${PROJECT_SOURCE_DIR}/data/${ZEMLOK_APP_ID}.desktop
    -d ${zemlok_desktop_po} -o ${ZEMLOK_DESKTOP_FILE}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/${ZEMLOK_APP_ID}.desktop ${zemlok_desktop_po}/LINGUAS ${zemlok_desktop_pos}
  COMMENT "Translating the desktop entry")

# The AppStream file is configured first (Install.cmake), then translated
# with the project's own ITS rules (po/desktop/its), named so that no other
# rules the system carries for AppStream files can stand in for them.
set(ZEMLOK_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/${ZEMLOK_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${ZEMLOK_METAINFO_FILE}
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${zemlok_desktop_po}
    ${ZEMLOK_MSGFMT} --xml -L ZemlokMetaInfo --template ${ZEMLOK_METAINFO_UNTRANSLATED}
    -d ${zemlok_desktop_po} -o ${ZEMLOK_METAINFO_FILE}
  DEPENDS ${ZEMLOK_METAINFO_UNTRANSLATED} ${zemlok_desktop_po}/LINGUAS ${zemlok_desktop_pos}
    ${zemlok_desktop_po}/its/zemlok-metainfo.its ${zemlok_desktop_po}/its/zemlok-metainfo.loc
  COMMENT "Translating the AppStream file")

# --- The manual page: one translated template per po file of po/man, in
# <build>/po/man/<code>/zemlok.6.in, filled in by the install as the English
# one is. po4a changes nothing in the source tree here (--no-update).
file(GLOB zemlok_man_pos CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/man/*.po)
set(ZEMLOK_MAN_LANGUAGES)
set(zemlok_man_pages)
foreach(po IN LISTS zemlok_man_pos)
  get_filename_component(code ${po} NAME_WE)
  list(APPEND ZEMLOK_MAN_LANGUAGES ${code})
  list(APPEND zemlok_man_pages ${PROJECT_BINARY_DIR}/po/man/${code}/zemlok.6.in)
endforeach()
if(zemlok_man_pages)
  add_custom_command(OUTPUT ${zemlok_man_pages}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/po/man
    COMMAND ${ZEMLOK_PO4A} --no-update --srcdir ${PROJECT_SOURCE_DIR} --destdir ${PROJECT_BINARY_DIR}/po/man
      ${PROJECT_SOURCE_DIR}/po/man/po4a.cfg
    DEPENDS ${PROJECT_SOURCE_DIR}/data/zemlok.6.in ${PROJECT_SOURCE_DIR}/po/man/po4a.cfg ${zemlok_man_pos}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Translating the manual page")
endif()

add_custom_target(zemlok_data_translations ALL DEPENDS ${ZEMLOK_DESKTOP_FILE} ${ZEMLOK_METAINFO_FILE} ${zemlok_man_pages})

# The languages of the help file, for the install.
set(ZEMLOK_HELP_LANGUAGES)
foreach(help IN LISTS ZEMLOK_HELP_TRANSLATIONS)
  get_filename_component(dir ${help} DIRECTORY)
  get_filename_component(code ${dir} NAME)
  list(APPEND ZEMLOK_HELP_LANGUAGES ${code})
endforeach()
