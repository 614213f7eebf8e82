// The game's lifecycle: the one place where the flags that start, abandon
// and end a game loop are written beyond the steps of the turns themselves
// (GameLoopRunning, RestartRequested, ProgramHalted; QuitRequested and
// WaitingForPlayer outside the turns). StartGame drives its loop through
// these; the main window's commands and close, the desktop session's signals
// and the turns call the rest.
//
//   Start Game:           if (!BeginGameLoop()) return;
//                         do { /* one game */ } while (BeginNewGame());
//                         EndGameLoop();
//   Exit answered Yes:    RequestQuit();
//   SIGTERM from desktop: EndSession();
#pragma once

#include <functional>

// Start Game chosen: true when the caller is to run the game loop now.
// While a loop runs already it is only told to give its game up for the
// new one (RequestNewGame), and the answer is false.
bool BeginGameLoop();

// The running game is given up for a new one; nothing when no game loop
// runs. It unwinds at its next test point, counting nothing.
void RequestNewGame();

// After each game of the loop: true when it was given up for a new game
// (and the program is not ending), which the loop then plays.
bool BeginNewGame();

// The game loop is over: no game is in progress any more, whatever ended it.
void EndGameLoop();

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
// WaitingForPlayer stays set) or the game was given up for a new one.
bool RunTurn(const std::function<void()>& turn, QuitAfterTurn quit);
