# The Wayland tier's own test, and the window tests that run there as they
# are. Included from tests/ui.
#
# Not here: the tests that need a window to become active or to hold the
# keyboard focus (controls, opdialog, hostile_input): weston's headless
# backend has no seat, so no window is ever activated there. And
# window_manager_test, which reads X window manager hints and positions.
add_executable(wayland_test ${PROJECT_SOURCE_DIR}/tests/desktop/wayland_test.cpp)
target_link_libraries(wayland_test PRIVATE zemlok_ui zemlok_test_main)
add_dependencies(wayland_test zemlok_driver)
zemlok_wayland_test(wayland_modality COMMAND $<TARGET_FILE:wayland_test>)
# The platform the program takes where XWayland is there too.
zemlok_wayland_test(wayland_platform_choice XWAYLAND COMMAND $<TARGET_FILE:wayland_test> platformOnAWaylandSession)
# Whole games through the real windows, the real program's every ending
# (the session's signals too), and the windows' own tests.
foreach(name aboutbox compguess e2e guessdlg mainwindow program settled_hide statbox)
  zemlok_wayland_test(wayland_${name} COMMAND $<TARGET_FILE:${name}_test>)
endforeach()
# The layout audit at the output's scale 1 and 2: the compositor's scale,
# not Qt's own, sets the pixel ratio there.
foreach(scale 1 2)
  zemlok_wayland_test(wayland_layout_audit_${scale} SCALE ${scale} COMMAND $<TARGET_FILE:layout_audit_test>)
endforeach()
# The accessibility interfaces with the accessibility bus running, and a
# screen-reader user's games through the bus alone.
zemlok_wayland_test(wayland_accessibility A11Y COMMAND $<TARGET_FILE:accessibility_test>)
zemlok_wayland_test(wayland_atspi_play A11Y
  COMMAND ${ZEMLOK_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tests/desktop/atspi_play.py $<TARGET_FILE:zemlok>)
# The window tests' main function keeps the application to the process's
# end on Wayland, as the program does (offscreen it destroys it: tests/ui).
zemlok_wayland_test(wayland_test_main_keeps_application
  COMMAND sh -c "\"$0\"; echo \"ended with $?\"" $<TARGET_FILE:test_main_probe>)
set_tests_properties(wayland_test_main_keeps_application PROPERTIES
  PASS_REGULAR_EXPRESSION "application at exit: kept.*ended with 0")
# The session script's end, by a signal or by ctest's time limit, takes its
# whole session with it.
add_test(NAME wayland_session_ends
  COMMAND sh ${PROJECT_SOURCE_DIR}/tests/desktop/session_end_test.sh ${PROJECT_SOURCE_DIR}/tests/desktop/waylandsession.sh)
set_tests_properties(wayland_session_ends PROPERTIES LABELS "desktop;wayland" SKIP_RETURN_CODE 77 TIMEOUT 120)
