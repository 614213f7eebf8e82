#include "Match.h"

#include "ComputerPlayer.h"
#include "ComputerTurn.h"
#include "Endings.h"
#include "Lifecycle.h"
#include "Platform.h"
#include "PlayerTurn.h"
#include "ProgramState.h"
#include "Random.h"

namespace {

void ShowTurnCaption() {
    SetTurnCaption();
    Ui().Label1().SetCaption(State.TurnCaption);
    Ui().ProcessMessages();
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

    if (State.OpponentEnabled)
        PlayMatch();
    else
        PlaySolo();
}

} // namespace

void StartGame() {
    if (!BeginGameLoop()) return;
    do {
        PrepareAndPlay();
    } while (BeginNewGame());
    EndGameLoop();
    // Reached from the solo game; a match that was quit has ended the
    // program itself.
    if (State.QuitRequested && !State.ProgramHalted) Ui().Terminate();
}

void PlayMatch() {
    // The strength holds for the whole match: the Options command is refused
    // while a game is in progress.
    const auto computer = MakeComputerPlayer(State.ComputerType);
    // Each runs one turn and says whether the match goes on; a quit after
    // any turn of a match ends the program at once.
    auto playerTurn = [] { return RunTurn(PlayerTurn, QuitAfterTurn::EndProgram); };
    auto computerTurn = [&computer] {
        return RunTurn([&computer] { ComputerTurn(*computer); }, QuitAfterTurn::EndProgram);
    };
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
            if (!playerTurn()) return;
            ClearGuessDigits();
            if (State.PlayerSolved && State.PlayerStartedMatch) {
                Ui().ShowMessage(Text(Msg::NotWonYet));
                if (!computerTurn()) return;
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
            if (!computerTurn()) return;
            if (State.ComputerSolved && !State.GameAborted && !State.PlayerStartedMatch) {
                Ui().ShowMessage(Text(Msg::OneChanceForTie));
                if (!playerTurn()) return;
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
