// How the program meets the desktop it runs on beyond its windows: the
// signals a session sends to end it, and a start-up that cannot open its
// display.
//
//   CatchTerminationSignals();                  // first of all
//   ReportFatalStartupErrors(argv[0]);
//   QApplication app(argc, argv);
//   ApplicationMade();
//   EndOnTerminationSignals([] { /* as the main window's close */ });
//   ... the windows made and shown ...
//   StartupDone();
//   if (!TerminationSignalled()) app.exec();
#pragma once

#include <functional>

// Installs the handlers of SIGTERM (a logout), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (a closed terminal), and unblocks those signals, so
// that one the program's starter held back until now arrives. A signal that
// was ignored when the program started stays ignored. The handler only
// notes the signal and writes a byte to a pipe, so it may come at any moment
// from here on, on any thread; it is remembered until the event loop runs.
void CatchTerminationSignals();
// True once one of those signals has come.
bool TerminationSignalled();

// Runs `end` from the event loop once a termination signal has come,
// whichever loop is running, a modal box's included (a signal that came
// before is taken at the first loop). Needs the application object.
void EndOnTerminationSignals(std::function<void()> end);

// From here until StartupDone(): if the program cannot start (no display,
// no such platform plugin, a platform that fails to open, a window that
// cannot be made), it prints one line saying what went wrong and ends with
// code 1, instead of Qt's abort. Qt's other messages are held back until
// ApplicationMade() and passed on from then.
void ReportFatalStartupErrors(const char* programPath);
void ApplicationMade();
void StartupDone();
