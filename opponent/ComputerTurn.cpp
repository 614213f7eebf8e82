#include "ComputerTurn.h"

#include "CandidateList.h"
#include "ComputerPlayer.h"
#include "Platform.h"
#include "ProgramState.h"

void ComputerTurn(ComputerPlayer& computer) {
    const std::int16_t g = computer.ChooseGuess();
    if (GameMustStop()) return;

    State.ComputerGuess = ParseNumber(std::to_string(g));
    Ui().ProcessMessages();
    // An abandoned game, or a program that has been ended, announces nothing
    // more; a quit is left to the test after the elimination.
    if (GameAbandoned()) return;
    Ui().ShowMessage(Text(Msg::ComputerGuessIs, {State.ComputerGuess.Text}));

    // No quit can come while the box or the dialog is open, but the session
    // can end the program: the dialog, which would never be shown again,
    // then lets the turn go. So would a new game.
    State.AnswerBulls = -1;
    State.AnswerHits = -1;
    if (GameAbandoned()) return;
    do {
        Ui().ShowCompGuess();
        Ui().ProcessMessages();
        if (GameAbandoned()) return;
    } while (State.AnswerBulls == -1 || State.AnswerHits == -1);
    Ui().ProcessMessages();

    if (State.AnswerHits + State.AnswerBulls < 3 && State.TurnNumber >= 1) State.PoorFirstAnswer = true;
    if (State.AnswerBulls == 4) State.ComputerSolved = true;

    // The turn-2 probe may be no candidate; it is rated against all the same.
    if (ContainsCandidate(State.Candidates, State.ComputerGuess.Value))
        RemoveCandidate(State.Candidates, State.ComputerGuess.Value);
    if (!State.ComputerSolved) computer.Eliminate(State.AnswerHits, State.AnswerBulls);
    if (GameMustStop()) return;

    // Only contradicting answers can leave no candidate without a solve.
    if (CountCandidates(State.Candidates) == 0 && !State.ComputerSolved) {
        Ui().ShowMessage(Text(Msg::Liar));
        Ui().ShowMessage(Text(Msg::AnywayMyNumberWas, {State.SecretNumber.Text}));
        State.GameAborted = true;
    }
    State.ComputerTurnPending = false;
    State.PlayerTurnPending = true;
    Ui().ProcessMessages();
}
