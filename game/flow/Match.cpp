#include "Match.h"

#include "ComputerPlayer.h"
#include "ComputerTurn.h"
#include "Endings.h"
#include "Platform.h"
#include "PlayerTurn.h"
#include "ProgramState.h"
#include "Progress.h"
#include "Random.h"

namespace {

// Set once a match has ended the program itself, so that StartGame does not
// ask the framework to end it a second time.
bool programHalted = false;

void HaltProgram() {
    programHalted = true;
    Ui().Halt();
}

void ShowTurnCaption() {
    SetTurnCaption();
    Ui().Label1().SetCaption(State.TurnCaption);
    Ui().ProcessMessages();
}

// Runs one turn with WaitingForPlayer set around it. False when the match
// must not go on: the program is ending (already halted here) or the game
// was abandoned for a new one.
template <typename Turn>
bool RunTurn(Turn turn) {
    State.WaitingForPlayer = true;
    turn();
    if (State.QuitRequested) {
        HaltProgram();
        return false;
    }
    State.WaitingForPlayer = false;
    return !State.RestartRequested;
}

bool ComputerStarts() {
    switch (State.StartOrder) {
    case 0: return false;
    case 1: return true;
    case 2: return static_cast<double>(Random(10)) > 5.5;
    default: return State.PlayerStartedMatch;
    }
}

// One game from the preparation of the window to its end.
void RunGame() {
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
        State.RestartRequested = true;
        return;
    }
    State.GameLoopRunning = true;
    programHalted = false;
    bool abandoned = false;
    do {
        State.RestartRequested = false;
        State.WaitingForPlayer = false;
        // A pass of the abandoned game may have stopped with its progress
        // labels still showing.
        if (abandoned) HideProgress();
        RunGame();
        abandoned = State.RestartRequested;
    } while (State.RestartRequested && !State.QuitRequested);
    State.GameLoopRunning = false;
    // Once no game runs, nothing may keep the Options command locked (a
    // quit or abandoned game never reached an ending).
    State.GameInProgress = false;
    State.RestartRequested = false;
    if (State.QuitRequested && !programHalted) Ui().Terminate();
}

void PlayMatch() {
    // The strength holds for the whole match: the Options command is refused
    // while a game is in progress.
    const auto computer = MakeComputerPlayer(State.ComputerType);
    auto computerTurn = [&computer] { ComputerTurn(*computer); };
    if (State.TurnNumber == 1) {
        State.SecretNumber = MakeSecretNumber();
        if (ComputerStarts())
            State.ComputerTurnPending = true;
        else
            State.PlayerTurnPending = true;
        if (State.PlayerTurnPending) {
            State.ComputerTurnPending = false;
            State.PlayerStartedMatch = true;
        } else {
            State.PlayerTurnPending = false;
            State.PlayerStartedMatch = false;
            State.TurnNumber = 0;
        }
    }

    while (!State.PlayerSolved && !State.ComputerSolved && !State.GameAborted) {
        if (State.PlayerTurnPending) {
            if (!RunTurn(PlayerTurn)) return;
            ClearGuessDigits();
            if (State.PlayerSolved && State.PlayerStartedMatch) {
                Ui().ShowMessage("You Didn't Win Yet!!!");
                if (!RunTurn(computerTurn)) return;
            }
            if (State.PlayerSolved && !State.GameAborted) {
                if (State.ComputerSolved)
                    MatchTied();
                else
                    MatchWon();
                return;
            }
        }
        if (!State.PlayerStartedMatch) {
            CountUp(State.TurnNumber);
            ShowTurnCaption();
            if (GameMustStop()) return;
        }
        if (State.ComputerTurnPending && !State.GameAborted) {
            if (!RunTurn(computerTurn)) return;
            if (State.ComputerSolved && !State.GameAborted && !State.PlayerStartedMatch) {
                Ui().ShowMessage("You have one Chance to make it a Tie!");
                if (!RunTurn(PlayerTurn)) return;
                ClearGuessDigits();
                Ui().ProcessMessages();
                // Between turns now: a game abandoned here must not be counted.
                if (GameMustStop()) return;
            }
            if (State.ComputerSolved && !State.GameAborted) {
                if (State.PlayerSolved)
                    MatchTied();
                else
                    MatchLost();
                return;
            }
        }
        if (State.PlayerStartedMatch) CountUp(State.TurnNumber);
        ShowTurnCaption();
        if (GameMustStop()) return;
        if (State.GameAborted) MatchAborted();
    }
}
