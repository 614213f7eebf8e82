// The program's start-up and end: the application, the six windows, the
// message loop.
//
//   int main(int argc, char** argv) { return ZemlokMain(argc, argv); }
#pragma once

#include <functional>

class QtPlatform;

// The start-up on a running application: the program state through the
// given platform, the title and help file, and the six windows, hidden.
// ZemlokMain runs it, leaving the five boxes and dialogs until one is first
// needed; tests that drive the real windows do too, with every window made.
enum class DialogsMade { Now, AtFirstUse };
void CreateProgram(QtPlatform& platform, DialogsMade dialogs = DialogsMade::Now);
// Releases the windows again and detaches the platform.
void DestroyProgram();
// The program's end, after its message loop: DestroyProgram, but on Wayland
// the windows stay to the process's end, as the application does there.
void EndProgram();

// The whole program: start-up, the message loop, the end. Returns 0, also
// when a session's signal ends it at any moment; a start-up that fails (no
// display, no such platform) ends the process with code 1 instead, saying
// why.
// A test driver may pass started(), which runs once the main window is
// shown, just before the message loop.
int ZemlokMain(int argc, char** argv, const std::function<void()>& started = {});
