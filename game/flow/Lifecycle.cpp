#include "Lifecycle.h"

#include "Match.h"
#include "Platform.h"
#include "PlayerTurn.h"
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

// One game from the preparation of the window to its end.
void PrepareAndPlay() {
    Ui().Label1().SetCaption(State.TurnCaption);
    Ui().Label1().SetEnabled(true);
    Ui().GBut().SetEnabled(false);
    Ui().GBut().SetVisible(false);
    Ui().Memo1().SetEnabled(true);
    Ui().Memo1().SetVisible(true);
    Ui().Memo1().SetScrollBars(ScrollStyle::ssNone);
    Ui().Memo1().Clear();
    Ui().ProcessMessages();

    State.TurnNumber = 1;
    State.GameInProgress = true;
    State.PlayerTurnPending = false;
    State.ComputerTurnPending = false;
    if (State.OpponentEnabled) BuildCandidates(State.Candidates);
    State.GameAborted = false;
    State.ComputerSolved = false;
    State.PlayerSolved = false;
    State.TurnNumber = 1;
    SetTurnCaption();
    Ui().Label1().SetCaption(State.TurnCaption);
    ClearGuessDigits();
    Ui().ProcessMessages();
    if (GameMustStop()) return;

    if (State.OpponentEnabled) {
        PlayMatch();
    } else {
        PlaySolo();
        // A solo game that ran to its end leaves the Options command open.
        if (!GameMustStop()) State.GameInProgress = false;
    }
}

} // namespace

void StartGame() {
    if (State.GameLoopRunning) {
        RequestNewGame();
        return;
    }
    State.GameLoopRunning = true;
    bool abandoned = false;
    do {
        State.RestartRequested = false;
        State.WaitingForPlayer = false;
        // A pass of the abandoned game may have stopped with its progress
        // labels still showing.
        if (abandoned) HideProgress();
        PrepareAndPlay();
        abandoned = State.RestartRequested;
    } while (State.RestartRequested && !State.QuitRequested);
    State.GameLoopRunning = false;
    // Once no game runs, nothing may keep the Options command locked (a
    // quit or abandoned game never reached an ending).
    State.GameInProgress = false;
    State.RestartRequested = false;
    if (State.QuitRequested) Ui().Terminate();
}

void RequestNewGame() {
    if (State.GameLoopRunning) State.RestartRequested = true;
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
