# The desktop tier's own tests, and the window tests that mean more on a real
# X display with a window manager than offscreen. Included from tests/ui.
add_executable(window_manager_test ${PROJECT_SOURCE_DIR}/tests/desktop/window_manager_test.cpp)
target_link_libraries(window_manager_test PRIVATE zemlok_ui zemlok_test_main)
zemlok_desktop_test(desktop_window_manager COMMAND $<TARGET_FILE:window_manager_test>)
zemlok_desktop_test(desktop_window_manager_scale1.5 SCALE 1.5 COMMAND $<TARGET_FILE:window_manager_test>)
zemlok_desktop_test(desktop_window_manager_scale2 SCALE 2 COMMAND $<TARGET_FILE:window_manager_test>)
# The window tests again on a real display.
foreach(name aboutbox compguess controls e2e guessdlg mainwindow opdialog program settled_hide statbox)
  zemlok_desktop_test(desktop_${name} COMMAND $<TARGET_FILE:${name}_test>)
endforeach()
# The keys of every dialog and box under GNOME's platform theme, whose
# hints differ from Qt's own (it lets Enter press a focused check box or
# radio item). The GTK theme needs an X display.
foreach(name aboutbox compguess controls guessdlg keyboard_focus mainwindow opdialog statbox)
  zemlok_desktop_test(desktop_gtk_${name} COMMAND env QT_QPA_PLATFORMTHEME=gtk3 $<TARGET_FILE:${name}_test>)
endforeach()
# Every showing of a dialog waits there for the window manager to activate
# it, so the random streams are shorter than offscreen, where they run whole.
zemlok_desktop_test(desktop_hostile_input COMMAND env ZEMLOK_EVENTS=10000 $<TARGET_FILE:hostile_input_test>)
# The accessibility interfaces with the desktop's accessibility bus running.
zemlok_desktop_test(desktop_accessibility A11Y COMMAND $<TARGET_FILE:accessibility_test>)
# The screen reader's notes as the bus gets them (offscreen has no bus).
zemlok_desktop_test(desktop_keyboard_focus A11Y COMMAND $<TARGET_FILE:keyboard_focus_test>)
# What the Orca screen reader says while the games are played with the keys.
# It runs alone: Orca answers each key within Qt's tenth of a second only
# when the machine is not busy with other tests.
zemlok_desktop_test(orca_speech A11Y
  COMMAND ${ZEMLOK_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/desktop/orca_speech.py $<TARGET_FILE:zemlok>)
set_tests_properties(orca_speech PROPERTIES RUN_SERIAL TRUE)
# Once more with the program in German: the turn, the guess so far, a
# refusal, a rating and a match's end, as a German player hears them.
zemlok_desktop_test(orca_speech_de A11Y
  COMMAND ${ZEMLOK_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/desktop/orca_speech.py --language de $<TARGET_FILE:zemlok>)
set_tests_properties(orca_speech_de PROPERTIES RUN_SERIAL TRUE)
# The desktop's high-contrast choice: GNOME's High Contrast named by GTK_THEME
# (with and without the GTK platform theme) or published in the X desktop's
# settings; and a desktop that asks for none keeps the white panels.
find_package(X11 REQUIRED COMPONENTS xcb)
add_executable(high_contrast_test ${PROJECT_SOURCE_DIR}/tests/desktop/high_contrast_test.cpp)
target_link_libraries(high_contrast_test PRIVATE zemlok_startup zemlok_test_main X11::xcb)
add_test(NAME high_contrast COMMAND high_contrast_test)
set_tests_properties(high_contrast PROPERTIES LABELS ui ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ZEMLOK_TEST_LANGUAGE}")
foreach(row "HighContrast|gtk3|black on white" "HighContrastInverse|gtk3|white on black"
            "HighContrastInverse||white on black" "HighContrast:dark|gtk3|white on black" "Adwaita|gtk3|off"
            "Adwaita:dark|gtk3|off")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 theme)
  list(GET row 1 platformtheme)
  list(GET row 2 expected)
  string(REPLACE ":" "_" tag "${theme}${platformtheme}")
  zemlok_desktop_test(high_contrast_gtk_${tag} COMMAND env QT_QPA_PLATFORMTHEME=${platformtheme} GTK_THEME=${theme}
    "ZEMLOK_EXPECT_CONTRAST=${expected}" $<TARGET_FILE:high_contrast_test>)
endforeach()
foreach(row "HighContrast|black on white" "HighContrastInverse|white on black" "Adwaita|off")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 theme)
  list(GET row 1 expected)
  zemlok_desktop_test(high_contrast_xsettings_${theme} COMMAND env ZEMLOK_XSETTINGS_THEME=${theme}
    "ZEMLOK_EXPECT_CONTRAST=${expected}" $<TARGET_FILE:high_contrast_test>)
endforeach()

# Nothing is told to the accessibility bridge before the main window is
# mapped (its first notification starts it, and its bus round trips would
# hold the map up), with and without the accessibility bus running.
zemlok_desktop_test(quiet_until_mapped COMMAND sh ${PROJECT_SOURCE_DIR}/tests/desktop/quiet_until_mapped.sh $<TARGET_FILE:zemlok>)
zemlok_desktop_test(quiet_until_mapped_a11y A11Y
  COMMAND sh ${PROJECT_SOURCE_DIR}/tests/desktop/quiet_until_mapped.sh $<TARGET_FILE:zemlok>)
# On a screen too small for it, where its client area scrolls.
zemlok_desktop_test(quiet_until_mapped_1024x768_2 SIZE 1024x768 SCALE 2
  COMMAND sh ${PROJECT_SOURCE_DIR}/tests/desktop/quiet_until_mapped.sh $<TARGET_FILE:zemlok>)

# The session script's end, by a signal or by ctest's time limit, takes its
# whole session with it.
add_test(NAME desktop_session_ends
  COMMAND sh ${PROJECT_SOURCE_DIR}/tests/desktop/session_end_test.sh ${PROJECT_SOURCE_DIR}/tests/desktop/xsession.sh)
set_tests_properties(desktop_session_ends PROPERTIES LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 120)
