// Which of the desktop's displays the program opens when a Wayland session
// offers both its own and an X one through XWayland.
//
//   ChoosePlatform();           // first thing, before the application
//   QApplication app(argc, argv);
#pragma once

// With WAYLAND_DISPLAY and DISPLAY both set and no platform asked for
// (QT_QPA_PLATFORM unset or empty), the program takes X through XWayland,
// falling back to Wayland itself when the X display cannot be opened: on X
// the windows stand where they are placed and the desktop frames them by
// their hints, which a Wayland client cannot ask for. QT_QPA_PLATFORM set by
// the player always wins. Reads and writes only the environment, so it may
// run before anything of Qt exists.
void ChoosePlatform();
