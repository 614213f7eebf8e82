#include "ProgramState.h"

#include "Platform.h"
#include "Random.h"

ProgramState State;

namespace {
Platform* installed = nullptr;
}

Platform& Ui() { return *installed; }

void InstallPlatform(Platform* platform) { installed = platform; }

void InitProgramState() {
    State.QuitRequested = false;
    State.WaitingForPlayer = false;
    State.StartOrder = 3;
    State.OpponentEnabled = true;
    State.ComputerType = 1;
    State.AnalyzeEnabled = false;
    State.PlayerStartedMatch = false;
    State.TurnNumber = 1;
    State.GameAborted = false;
    State.GameInProgress = false;
    State.ComputerSolved = false;
    State.PlayerSolved = false;
    State.ComputerTurnPending = false;
    State.PlayerTurnPending = false;
    ClearGuessDigits();
    // A run starts with no game loop and not ended; the session may end it
    // from the message processing below on.
    State.GameLoopRunning = false;
    State.RestartRequested = false;
    State.ProgramHalted = false;
    ResetStatistics();
    SetTurnCaption();
    if (installed) Ui().ProcessMessages();
    Randomize();
}

void ResetStatistics() {
    State.TieCount = 0;
    State.AverageTurns = Real48{};
    State.WinCount = 0;
    State.LossCount = 0;
}

void SetTurnCaption() { State.TurnCaption = Text(Msg::TurnNumber, {std::to_string(State.TurnNumber)}); }

void ClearGuessDigits() {
    for (auto& index : State.GuessDigitIndex) index = -1;
}
