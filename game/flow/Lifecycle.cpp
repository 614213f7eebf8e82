#include "Lifecycle.h"

#include "Platform.h"
#include "ProgramState.h"
#include "Progress.h"

namespace {

// Ends the program now, once: a match quit after a turn and the session's
// end may both come to it.
void HaltProgram() {
    if (State.ProgramHalted) return;
    State.ProgramHalted = true;
    Ui().Halt();
}

} // namespace

bool BeginGameLoop() {
    if (State.GameLoopRunning) {
        RequestNewGame();
        return false;
    }
    State.GameLoopRunning = true;
    State.RestartRequested = false;
    State.WaitingForPlayer = false;
    return true;
}

void RequestNewGame() {
    if (State.GameLoopRunning) State.RestartRequested = true;
}

bool BeginNewGame() {
    if (!State.RestartRequested || State.QuitRequested) return false;
    State.RestartRequested = false;
    State.WaitingForPlayer = false;
    // A pass of the abandoned game may have stopped with its progress labels
    // still showing.
    HideProgress();
    return true;
}

void EndGameLoop() {
    State.GameLoopRunning = false;
    // Nothing may keep the Options command locked once no game runs: a solo
    // game never reaches a match ending, nor does a game that was quit or
    // given up.
    State.GameInProgress = false;
    State.RestartRequested = false;
}

void RequestQuit() {
    // A game loop between two turns (WaitingForPlayer false) is still on the
    // stack; ending the message loop alone would leave it running, so it is
    // told to stop as well.
    if (State.WaitingForPlayer || State.GameLoopRunning)
        State.QuitRequested = true;
    else
        Ui().Terminate();
}

void EndSession() {
    // The quit stops a game loop at its next test point; the halt lets it go
    // from the dialog it may wait on, which no quit ends.
    State.QuitRequested = true;
    HaltProgram();
}

bool RunTurn(const std::function<void()>& turn, QuitAfterTurn quit) {
    State.WaitingForPlayer = true;
    turn();
    if (State.QuitRequested) {
        if (quit == QuitAfterTurn::EndProgram) HaltProgram();
        return false;
    }
    State.WaitingForPlayer = false;
    return !State.RestartRequested;
}
