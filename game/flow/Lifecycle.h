// The one place where a game loop is started, abandoned and ended, and where
// the program's end is asked for. The main window's commands and its close,
// the desktop session's signals and the game's own loops call these; no
// other code writes GameLoopRunning, RestartRequested or ProgramHalted, nor
// QuitRequested and WaitingForPlayer beyond the steps of the turns.
//
//   StartGame1Click:        StartGame();
//   Exit answered Yes:      RequestQuit();
//   SIGTERM from the desktop: EndSession();
#pragma once

#include <functional>

// The Start Game command. Runs the whole game inside the caller's handler.
// Chosen while a game loop runs, it only abandons that game (RequestNewGame):
// the running loop unwinds at its next test point, counting nothing, and
// the outermost call then starts the new game.
void StartGame();

// The running game is given up for a new one; nothing when no game loop
// runs. StartGame calls it for a Start Game chosen during a game.
void RequestNewGame();

// Exit answered Yes, or the main window closing. While a game loop runs the
// request is left to the loop, which stops at its next test point and ends
// the program; otherwise the framework is asked to end it.
void RequestQuit();

// The desktop session ends the program (a logout, Ctrl+C, a closed
// terminal), whatever runs: the program is ended at once, every window goes,
// nothing more is shown, and a running game unwinds from wherever it waits
// (the answer dialog included) without counting anything.
void EndSession();

// What a quit found right after a turn does: the match ends the program at
// once; the solo game returns to StartGame, which asks the framework to end
// it once the handler has returned.
enum class QuitAfterTurn { EndProgram, ReturnToStartGame };

// One turn of the player or the computer, with WaitingForPlayer set around
// it. False when the game must not go on: the program is ending (then
// WaitingForPlayer stays set) or the game was abandoned for a new one.
bool RunTurn(const std::function<void()>& turn, QuitAfterTurn quit);
