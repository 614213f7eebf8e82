#include "Endings.h"

#include "Platform.h"
#include "ProgramState.h"

#include <cstdint>
#include <initializer_list>

namespace {

void EndMatch(std::initializer_list<Text> messages, std::int16_t* counter, bool aborted) {
    for (const auto& message : messages) Ui().ShowMessage(message);
    Ui().Memo1().Clear();
    if (counter) CountUp(*counter);
    State.GameInProgress = false;
    State.TurnNumber = 1;
    SetTurnCaption();
    Ui().Label1().SetCaption(State.TurnCaption);
    Ui().Label1().SetEnabled(false);
    Ui().Memo1().SetEnabled(false);
    Ui().Memo1().SetVisible(false);
    Ui().Memo1().SetScrollBars(ScrollStyle::ssNone);
    State.PlayerTurnPending = false;
    State.ComputerTurnPending = false;
    State.GameAborted = aborted;
}

} // namespace

void MatchWon() { EndMatch({Text(Msg::YouWon)}, &State.WinCount, false); }

void MatchLost() { EndMatch({Text(Msg::YouLost), Text(Msg::MyNumberWas, {State.SecretNumber.Text})}, &State.LossCount, false); }

void MatchTied() { EndMatch({Text(Msg::ItsATie)}, &State.TieCount, false); }

void MatchAborted() { EndMatch({}, nullptr, true); }
