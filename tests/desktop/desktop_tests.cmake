# The desktop tier's own tests, and the window tests that mean more on a real
# X display with a window manager than offscreen. Included from tests/ui.
add_executable(window_manager_test ${PROJECT_SOURCE_DIR}/tests/desktop/window_manager_test.cpp)
target_link_libraries(window_manager_test PRIVATE zemlok_ui zemlok_test_main)
zemlok_desktop_test(desktop_window_manager COMMAND $<TARGET_FILE:window_manager_test>)
zemlok_desktop_test(desktop_window_manager_scale1.5 SCALE 1.5 COMMAND $<TARGET_FILE:window_manager_test>)
zemlok_desktop_test(desktop_window_manager_scale2 SCALE 2 COMMAND $<TARGET_FILE:window_manager_test>)
# The window tests again on a real display.
foreach(name aboutbox compguess controls e2e guessdlg mainwindow opdialog program statbox)
  zemlok_desktop_test(desktop_${name} COMMAND $<TARGET_FILE:${name}_test>)
endforeach()
# Every showing of a dialog waits there for the window manager to activate
# it, so the random streams are shorter than offscreen, where they run whole.
zemlok_desktop_test(desktop_hostile_input COMMAND env ZEMLOK_EVENTS=10000 $<TARGET_FILE:hostile_input_test>)
# The accessibility interfaces with the desktop's accessibility bus running.
zemlok_desktop_test(desktop_accessibility A11Y COMMAND $<TARGET_FILE:accessibility_test>)
# What the Orca screen reader says while the games are played with the keys.
# It runs alone: Orca answers each key within Qt's tenth of a second only
# when the machine is not busy with other tests.
zemlok_desktop_test(orca_speech A11Y
  COMMAND ${ZEMLOK_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/desktop/orca_speech.py $<TARGET_FILE:zemlok>)
set_tests_properties(orca_speech PROPERTIES RUN_SERIAL TRUE)

# The session script's end, by a signal or by ctest's time limit, takes its
# whole session with it.
add_test(NAME desktop_session_ends
  COMMAND sh ${PROJECT_SOURCE_DIR}/tests/desktop/session_end_test.sh ${PROJECT_SOURCE_DIR}/tests/desktop/xsession.sh)
set_tests_properties(desktop_session_ends PROPERTIES LABELS desktop SKIP_RETURN_CODE 77 TIMEOUT 120)
