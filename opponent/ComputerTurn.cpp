#include "ComputerTurn.h"

#include "CandidateList.h"
#include "DeepThought.h"
#include "Elimination.h"
#include "Platform.h"
#include "ProgramState.h"

void ComputerTurn() {
    const std::int16_t g = State.ComputerType != 2 ? PickRandomCandidate(State.Candidates) : DeepThoughtGuess();
    if (GameMustStop()) return;

    State.ComputerGuess = ParseNumber(std::to_string(g));
    Ui().ProcessMessages();
    Ui().ShowMessage("Computer Guess Is:" + State.ComputerGuess.Text);

    State.AnswerBulls = -1;
    State.AnswerHits = -1;
    do {
        Ui().ShowCompGuess();
        Ui().ProcessMessages();
    } while (State.AnswerBulls == -1 || State.AnswerHits == -1);
    Ui().ProcessMessages();

    if (State.AnswerHits + State.AnswerBulls < 3 && State.TurnNumber >= 1) State.PoorFirstAnswer = true;
    if (State.AnswerBulls == 4) State.ComputerSolved = true;

    if (ContainsCandidate(State.Candidates, State.ComputerGuess.Value))
        RemoveCandidate(State.Candidates, State.ComputerGuess.Value);
    if (!State.ComputerSolved) {
        if (State.ComputerType == 0)
            BeginnerFilter(State.AnswerHits, State.AnswerBulls);
        else
            ExactFilter(State.AnswerHits, State.AnswerBulls);
    }
    if (GameMustStop()) return;

    if (CountCandidates(State.Candidates) == 0 && !State.ComputerSolved) {
        Ui().ShowMessage("Liar!!!!!!");
        Ui().ShowMessage("Anyway,My Number was:" + State.SecretNumber.Text);
        State.GameAborted = true;
    }
    State.ComputerTurnPending = false;
    State.PlayerTurnPending = true;
    Ui().ProcessMessages();
}
