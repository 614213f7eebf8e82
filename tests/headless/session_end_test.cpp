// The desktop session ending the program (SIGTERM, SIGINT, SIGHUP) at any
// point of a game: the program is ended once and at once, the running game
// loop unwinds from wherever it waits (the answer dialog included), nothing
// more is shown and nothing is counted.
#include "Lifecycle.h"
#include "Match.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Gives the 0-based row of a digit in the guess dialog, whose rows run from 1 to 9 and then 0: '1'
// gives 0, '5' gives 4, '9' gives 8 and '0' gives 9. Nothing checks that the argument is a digit.
std::int16_t IndexOf(char digit) { return static_cast<std::int16_t>(digit == '0' ? 9 : digit - '1'); }

void Miss(ScriptedPlayer& player) {
    // The guess is chosen when the wait comes, not when the script is written, because the secret
    // is read from State at that moment. A secret of 1234 gets 5678 and any other gets 1234, so
    // the turn cannot win by luck.
    player.AtWait([] {
        const std::string text = State.SecretNumber.Text == "1234" ? "5678" : "1234";
        State.GuessEntered = true;
        // GuessDigitIndex is filled from 1 to 4 while the string counts from 0, hence pos - 1;
        // "5678" stores 4, 5, 6, 7.
        for (std::size_t pos = 1; pos <= 4; ++pos) State.GuessDigitIndex[pos] = IndexOf(text[pos - 1]);
    });
}

// Ends the session at the first window-message pass where the condition
// holds, as the signal handler would from the event loop.
void EndSessionWhen(ScriptedPlayer& player, std::function<bool()> condition) {
    // The action covers one pass, so a pass where the condition fails arms the next one by calling
    // this function again. The condition is captured by copy, because the caller's argument is
    // gone by the time the pass comes.
    player.AtProcessMessages(1, [&player, condition] {
        if (!condition()) return EndSessionWhen(player, condition);
        player.events.push_back("session end");
        EndSession();
    });
}

enum class Point {
    NoGame,
    SoloWait,
    SoloWinningRating,
    PlayerWaitInMatch,
    ScoringPass,
    EliminationPass,
    AnswerDialog,
    AnswerDialogAfterCancel,
    BetweenTurns,
    AfterExitYes,
};

struct SessionEndCase {
    const char* name;
    Point point;
};

void PrintTo(const SessionEndCase& c, std::ostream* os) { *os << c.name; }

std::string NameOf(const ::testing::TestParamInfo<SessionEndCase>& info) { return info.param.name; }

struct SessionEnds : ::testing::TestWithParam<SessionEndCase> {};

TEST_P(SessionEnds, TheGameUnwindsShowingAndCountingNothing) {
    ScriptedPlayer player;
    State.OpponentEnabled = true;
    State.ComputerType = 1;
    State.StartOrder = 0;
    switch (GetParam().point) {
    case Point::NoGame:
        break;
    case Point::SoloWait:
        State.OpponentEnabled = false;
        Miss(player);
        // The miss uses up turn 1, so the session ends in the wait of turn 2.
        player.EndTheSession();
        break;
    case Point::SoloWinningRating:
        // The guess finds the number, and the session ends while its rating
        // is shown: the game is not counted, no final message comes.
        State.OpponentEnabled = false;
        Miss(player);
        player.PinSecret("1052").Guess("1052");
        player.AtMessage("1052 Hits:0 Bulls:4", [] { EndSession(); });
        break;
    case Point::PlayerWaitInMatch:
        Miss(player);
        player.Answer(0, 1);
        player.EndTheSession();
        break;
    case Point::ScoringPass:
        State.ComputerType = 2;
        Miss(player);
        player.Answer(2, 1); // no poor first answer: turn 2 is scored
        Miss(player);
        EndSessionWhen(player, [&player] {
            // A caption that has left 0% shows that the pass is under way, not about to start.
            return State.TurnNumber == 2 && player.label2.visible && player.label3.caption != "0%";
        });
        break;
    case Point::EliminationPass:
        Miss(player);
        player.Answer(0, 1);
        EndSessionWhen(player, [&player] { return State.TurnNumber == 1 && player.label3.caption == "2%"; });
        break;
    case Point::AnswerDialog:
        // With the computer starting, its answer dialog opens before the player has to guess.
        State.StartOrder = 1;
        player.EndTheSessionInAnswer();
        break;
    case Point::AnswerDialogAfterCancel:
        State.StartOrder = 1;
        player.Answer(0, 1);
        Miss(player);
        // The dialog is cancelled once, and the session ends in the one that follows the cancel.
        player.CancelAnswer().EndTheSessionInAnswer();
        break;
    case Point::BetweenTurns:
        Miss(player);
        player.Answer(0, 1);
        // Turn 2 is already counted but its wait has not begun, which leaves the stretch between
        // the two turns.
        EndSessionWhen(player, [] { return State.GameLoopRunning && !State.WaitingForPlayer && State.TurnNumber == 2; });
        break;
    case Point::AfterExitYes:
        // Exit answered Yes, and the session ends before the loop has seen it.
        player.AtWait([] {
            RequestQuit();
            EndSession();
        });
        break;
    }

    if (GetParam().point == Point::NoGame)
        EndSession();
    else
        StartGame();

    auto& events = player.events;
    const auto end = std::find(events.begin(), events.end(), "halt");
    // An ASSERT, since the loop below starts from this entry and would check nothing without it.
    ASSERT_NE(end, events.end()) << "the session's end did not end the program";
    EXPECT_EQ(std::count(events.begin(), events.end(), "halt"), 1) << "the program was ended twice";
    // An Exit answered Yes during a game ends in a terminate when no session end follows. Here the
    // halt must take its place, also in AfterExitYes.
    EXPECT_FALSE(player.terminated) << "the program was also asked to end later";
    EXPECT_EQ(player.boxesAfterHalt, 0) << "a box or the answer dialog was asked for after the end";
    // rfind with position 0 can match just at the start, so this is a test for a prefix.
    for (auto e = end; e != events.end(); ++e)
        EXPECT_TRUE(e->rfind("message:", 0) != 0 && e->rfind("answer dialog", 0) != 0) << "shown after the end: " << *e;
    // Searches the whole log, before the halt as well. "That's It!" is matched as a prefix because
    // the number of turns follows it.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) {
                                return e == "message:You Won!" || e == "message:You LOST!" ||
                                       e == "message:It's A Tie!" || e.rfind("message:That's It!", 0) == 0;
                            }),
              0)
        << "the game that the session ended showed an ending";
    EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, 0) << "the game that the session ended was counted";
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 0.0L);
    EXPECT_TRUE(State.ProgramHalted);
    // Expected for NoGame too, where no Exit was chosen, so EndSession must raise the request
    // itself.
    EXPECT_TRUE(State.QuitRequested);
    EXPECT_FALSE(State.GameLoopRunning) << "the game loop did not unwind";
    EXPECT_FALSE(State.GameInProgress);
    // Without this, a session that ended earlier than planned would pass while testing another
    // point.
    EXPECT_EQ(player.PendingActions(), 0u) << "the script was not played up to the session's end";
}

INSTANTIATE_TEST_SUITE_P(Points, SessionEnds,
                         ::testing::Values(SessionEndCase{"NoGameRunning", Point::NoGame},
                                           SessionEndCase{"SoloPlayersWait", Point::SoloWait},
                                           SessionEndCase{"SoloWinningGuessRated", Point::SoloWinningRating},
                                           SessionEndCase{"MatchPlayersWait", Point::PlayerWaitInMatch},
                                           SessionEndCase{"DeepThoughtScoringPass", Point::ScoringPass},
                                           SessionEndCase{"EliminationPass", Point::EliminationPass},
                                           SessionEndCase{"AnswerDialog", Point::AnswerDialog},
                                           SessionEndCase{"AnswerDialogAfterACancel", Point::AnswerDialogAfterCancel},
                                           SessionEndCase{"BetweenTurns", Point::BetweenTurns},
                                           SessionEndCase{"AfterExitAnsweredYes", Point::AfterExitYes}),
                         NameOf);

// The answer dialog that the session ended is not shown again, and nothing
// follows the guess's announcement.
TEST(SessionEnd, AnAnswerDialogLeftByTheSessionIsNotShownAgain) {
    ScriptedPlayer player;
    State.OpponentEnabled = true;
    State.StartOrder = 1;
    player.EndTheSessionInAnswer();
    StartGame();
    EXPECT_EQ(player.compGuessShown, 1);
    // The single entry is the announcement, compared with the guess still held in State after the
    // game has unwound.
    EXPECT_EQ(player.messages, std::vector<std::string>{"Computer Guess Is:" + State.ComputerGuess.Text});
}

} // namespace
