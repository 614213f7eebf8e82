#include "PlayerTurn.h"

#include "Lifecycle.h"
#include "Platform.h"
#include "ProgramState.h"

std::string GuessTextFromIndexes() {
    std::string text = std::to_string(State.GuessDigitIndex[1] + 1);
    for (std::size_t pos = 2; pos <= 4; ++pos) {
        const int index = State.GuessDigitIndex[pos];
        text += index == 9 ? std::string("0") : std::to_string(index + 1);
    }
    return text;
}

void PlayerTurn() {
    State.GuessEntered = false;
    Ui().GBut().SetVisible(true);
    Ui().GBut().SetEnabled(true);
    Ui().GBut().SetFocus();

    // Block until a window message arrives, let its handlers run, then look
    // at what they left: a confirmed guess or a request to stop.
    for (;;) {
        Ui().ProcessMessages();
        if (GameMustStop()) return;
        if (State.GuessEntered) break;
        Ui().WaitMessage();
    }

    State.PlayerGuess = ParseNumber(GuessTextFromIndexes());
    const auto hits = CountHits(State.PlayerGuess, State.SecretNumber);
    const auto bulls = CountBulls(State.PlayerGuess, State.SecretNumber);
    const Text rating(Msg::HistoryLine, {State.PlayerGuess.Text, std::to_string(hits), std::to_string(bulls)});

    if (GameMustStop()) return;
    Ui().ProcessMessages();
    if (GameMustStop()) return;

    Ui().ShowMessage(rating);
    Ui().Memo1().AddLine(rating);
    Ui().Memo1().SetScrollBars(Ui().Memo1().LineCount() <= 11 ? ScrollStyle::ssNone : ScrollStyle::ssVertical);
    Ui().ProcessMessages();

    if (bulls == 4) State.PlayerSolved = true;
    State.PlayerTurnPending = false;
    State.ComputerTurnPending = true;
    Ui().GBut().SetVisible(false);
    Ui().GBut().SetEnabled(false);
    Ui().ProcessMessages();
}

void PlaySolo() {
    if (State.TurnNumber == 1) State.SecretNumber = MakeSecretNumber();

    // The guesses of this game. TurnNumber, a 16-bit counter, stops at
    // 32767; the average takes the turns from here.
    long guesses = 0;
    while (!State.PlayerSolved) {
        if (!RunTurn(PlayerTurn, QuitAfterTurn::ReturnToStartGame)) return;

        ClearGuessDigits();
        ++guesses;
        CountUp(State.TurnNumber);
        SetTurnCaption();
        Ui().Label1().SetCaption(State.TurnCaption);
        Ui().ProcessMessages();
    }
    if (GameMustStop()) return;

    // Back to the number of guesses; a TurnNumber that stopped at 32767
    // already counts them as far as it can.
    if (guesses < INT16_MAX) --State.TurnNumber;

    // Each step is stored in the 6-byte form before the next one uses it.
    // The new count of games is taken whole even when WinCount, 16 bits,
    // has stopped at 32767, so the average stays an average of turns.
    const long double gamesBefore = State.WinCount;
    const Real48 p = Real48::FromLongDouble(State.AverageTurns.ToLongDouble() * gamesBefore);
    const Real48 s = Real48::FromLongDouble(p.ToLongDouble() + static_cast<long double>(guesses));
    CountUp(State.WinCount);
    State.AverageTurns = Real48::FromLongDouble(s.ToLongDouble() / (gamesBefore + 1));

    Ui().ShowMessage(Text::Counted(Msg::WonInTurns, State.TurnNumber));
}
