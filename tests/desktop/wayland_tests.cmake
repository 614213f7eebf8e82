# The Wayland tier's own test, and the window tests that run there as they
# are. Included from tests/ui.
#
# Not here: the tests that need a window to become active or to hold the
# keyboard focus (controls, opdialog, hostile_input): weston's headless
# backend has no seat, so no window is ever activated there. And
# window_manager_test, which reads X window manager hints and positions.
add_executable(wayland_test ${PROJECT_SOURCE_DIR}/tests/desktop/wayland_test.cpp)
target_link_libraries(wayland_test PRIVATE zemlok_ui Qt6::Test)
add_dependencies(wayland_test zemlok_driver)
zemlok_wayland_test(wayland_modality COMMAND $<TARGET_FILE:wayland_test>)
# The platform the program takes where XWayland is there too.
zemlok_wayland_test(wayland_platform_choice XWAYLAND COMMAND $<TARGET_FILE:wayland_test> platformOnAWaylandSession)
# Whole games through the real windows, the real program's every ending
# (the session's signals too), and the windows' own tests.
foreach(name aboutbox compguess e2e guessdlg mainwindow program statbox)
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
