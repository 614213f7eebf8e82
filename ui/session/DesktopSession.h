// How the program meets the desktop it runs on beyond its windows: the
// signals a session sends to end it, and a display that cannot be opened.
//
//   ExitWhenNoDisplay(argv[0]);
//   QApplication app(argc, argv);
//   DisplayOpened();
//   EndOnTerminationSignals([] { /* as the main window's close */ });
#pragma once

#include <functional>

// From here until DisplayOpened(): if the application cannot open its
// display, the program prints one line saying so and ends with code 1,
// instead of Qt's abort. Qt's messages meanwhile are held back and passed on
// once the display is open.
void ExitWhenNoDisplay(const char* programPath);
void DisplayOpened();

// SIGTERM (a logout), SIGINT (Ctrl+C in a terminal) and SIGHUP (a closed
// terminal) run `end` from the event loop, whichever loop is running, a
// modal box's included. The signal handler itself only writes a byte to a
// pipe.
void EndOnTerminationSignals(std::function<void()> end);
