// A solo game played through the scripted player, from Start Game to the
// final message: the ratings the player reads, the history, the Enter Guess
// button, the average of turns, and quitting in the middle of a turn.
#include "TestHelpers.h"
#include "Commands.h"
#include "Lifecycle.h"
#include "Match.h"
#include "PlayerTurn.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct SoloGame : ::testing::Test {
    ScriptedPlayer player;
    SoloGame() { State.OpponentEnabled = false; }

    // Guesses that never hit 1052, for games of a chosen length.
    void MissTimes(int n) {
        static const std::array<const char*, 16> misses = {"3467", "3468", "3469", "3478", "3479", "3489",
                                                           "3678", "3679", "3689", "3789", "4678", "4679",
                                                           "4689", "4789", "6789", "3476"};
        for (int i = 0; i < n; ++i) player.Guess(misses.at(static_cast<std::size_t>(i)));
    }
};

TEST_F(SoloGame, PlaysToTheWinAndCountsIt) {
    player.Guess("1234").Guess("5678").GuessTheSecret();
    StartGame();

    ASSERT_EQ(player.messages.size(), 4u);
    EXPECT_EQ(player.messages.back(), "That's It! You Won in 3 Turns!");
    EXPECT_EQ(player.history.size(), 3u);
    EXPECT_EQ(State.WinCount, 1);
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 3.0L);
    EXPECT_EQ(State.TurnNumber, 3);
    EXPECT_EQ(player.label1.caption, "Turn Number:4");
    EXPECT_TRUE(player.label1.enabled) << "the turn caption stays active after a solo game";
    EXPECT_FALSE(State.GameInProgress);
    EXPECT_FALSE(player.terminated);
    // Each rating is shown first and written into the history after the box
    // is closed.
    for (std::size_t i = 0; i < player.events.size(); ++i)
        if (player.events[i].rfind("history:", 0) == 0) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(player.events[i - 1], "message:" + player.events[i].substr(8));
        }
}

// --- The rating the player reads --------------------------------------------

struct RatingCase {
    const char* name;
    std::array<std::int16_t, 4> indexes; // the rows of the guess dialog
    const char* rating;
    bool solved;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

struct SoloRating : SoloGame, ::testing::WithParamInterface<RatingCase> {};

TEST_P(SoloRating, AgainstTheSecret1052) {
    const RatingCase& c = GetParam();
    player.PinSecret("1052").GuessIndexes(c.indexes[0], c.indexes[1], c.indexes[2], c.indexes[3]);
    if (!c.solved) player.Guess("1052");
    StartGame();

    ASSERT_GE(player.messages.size(), 2u);
    EXPECT_EQ(player.messages.front(), c.rating);
    EXPECT_EQ(player.history.front(), c.rating) << "the history shows the same text as the message box";
    EXPECT_EQ(State.TurnNumber, c.solved ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Guesses, SoloRating,
                         ::testing::Values(RatingCase{"two_hits_two_bulls", {4, 9, 0, 1}, "5012 Hits:2 Bulls:2", false},
                                           RatingCase{"four_bulls", {0, 9, 4, 1}, "1052 Hits:0 Bulls:4", true},
                                           RatingCase{"nothing_in_common", {2, 3, 5, 6}, "3467 Hits:0 Bulls:0", false},
                                           RatingCase{"all_hits", {1, 4, 0, 9}, "2510 Hits:4 Bulls:0", false},
                                           RatingCase{"zero_in_the_last_row", {1, 2, 3, 9}, "2340 Hits:2 Bulls:0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- History and its scroll bar ---------------------------------------------

TEST_F(SoloGame, HistoryGetsAScrollBarFromItsTwelfthLine) {
    player.PinSecret("1052");
    MissTimes(13);
    player.Guess("1052");
    StartGame();

    ASSERT_EQ(player.history.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(player.history[i], player.messages[i]) << "line " << i + 1;
    EXPECT_EQ(player.history.back(), "1052 Hits:0 Bulls:4");
    // The first style is the game's start clearing the box; then one per line.
    ASSERT_EQ(player.scrollBarsSet.size(), 15u);
    EXPECT_EQ(player.scrollBarsSet[0], ScrollStyle::ssNone);
    for (std::size_t line = 1; line <= 14; ++line)
        EXPECT_EQ(player.scrollBarsSet[line], line <= 11 ? ScrollStyle::ssNone : ScrollStyle::ssVertical)
            << "after history line " << line;
}

TEST_F(SoloGame, ANewGameStartsWithAnEmptyHistory) {
    player.PinSecret("1052");
    MissTimes(2);
    player.Guess("1052");
    StartGame();
    player.PinSecret("1052").Guess("1052");
    StartGame();
    EXPECT_EQ(player.history, (std::vector<std::string>{"1052 Hits:0 Bulls:4"}));
    EXPECT_EQ(player.memoScrollBars, ScrollStyle::ssNone);
}

// --- The Enter Guess button and the wait ------------------------------------

TEST_F(SoloGame, EachTurnOffersEnterGuessAndAnEmptyGuess) {
    struct Seen {
        bool visible, enabled, focused, waiting;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        seen.push_back({player.gbutVisible, player.gbutEnabled, player.gbutFocused, State.WaitingForPlayer});
    };
    player.PinSecret("1052").AtWait(look).Guess("3467").AtWait(look).Guess("1052");
    StartGame();

    ASSERT_EQ(seen.size(), 2u);
    for (std::size_t turn = 0; turn < seen.size(); ++turn) {
        EXPECT_TRUE(seen[turn].visible) << "turn " << turn + 1;
        EXPECT_TRUE(seen[turn].enabled) << "turn " << turn + 1;
        EXPECT_TRUE(seen[turn].focused) << "turn " << turn + 1;
        EXPECT_TRUE(seen[turn].waiting) << "turn " << turn + 1;
    }
    ASSERT_EQ(player.turnStarts.size(), 2u);
    for (std::size_t turn = 0; turn < 2; ++turn) {
        EXPECT_TRUE(player.turnStarts[turn].rowsClear) << "turn " << turn + 1 << " began with the last guess still chosen";
        EXPECT_TRUE(player.turnStarts[turn].label1Enabled) << "turn " << turn + 1 << " with the caption greyed";
    }
    EXPECT_FALSE(player.gbutVisible);
    EXPECT_FALSE(player.gbutEnabled);
    EXPECT_FALSE(State.WaitingForPlayer);
}

TEST_F(SoloGame, CancelAndIncompleteGuessesKeepTheTurnWaiting) {
    player.PinSecret("1052").CancelGuess().IncompleteGuess().CancelGuess().Guess("1052");
    StartGame();

    EXPECT_EQ(player.messages, (std::vector<std::string>{"1052 Hits:0 Bulls:4", "That's It! You Won in 1 Turns!"}));
    EXPECT_EQ(player.history.size(), 1u);
    EXPECT_EQ(State.TurnNumber, 1);
}

// The wait blocks for the next window message instead of polling: one wait
// per thing the player does, the script runs dry on any extra wait, and a
// wait that spins without blocking is stopped by the scripted player.
TEST_F(SoloGame, TheWaitBlocksOncePerPlayerAction) {
    player.PinSecret("1052").CancelGuess().Guess("3467").DeclineExit().IncompleteGuess().Guess("1052");
    StartGame();
    EXPECT_EQ(player.waitCalls, 5);
    EXPECT_EQ(player.PendingActions(), 0u);
}

TEST_F(SoloGame, WinningWithTheFirstGuess) {
    player.PinSecret("1052").Guess("1052");
    StartGame();

    EXPECT_EQ(player.messages.back(), "That's It! You Won in 1 Turns!");
    EXPECT_EQ(player.label1.caption, "Turn Number:2") << "the caption keeps the turn after the winning one";
    EXPECT_EQ(State.TurnNumber, 1);
    EXPECT_EQ(State.WinCount, 1);
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 1.0L);
    EXPECT_TRUE(State.PlayerSolved);
    EXPECT_EQ(State.PlayerGuess.Text, "1052");
}

TEST_F(SoloGame, EveryGameDrawsAFreshSecret) {
    std::vector<std::string> secrets;
    for (int game = 0; game < 5; ++game) {
        player.GuessTheSecret();
        StartGame();
        secrets.push_back(State.SecretNumber.Text);
    }
    EXPECT_EQ(State.WinCount, 5);
    std::sort(secrets.begin(), secrets.end());
    EXPECT_NE(std::unique(secrets.begin(), secrets.end()), secrets.begin() + 1) << "five games, one secret";
}

// --- The average ------------------------------------------------------------

// Games played from freshly reset statistics, and the bytes of the average
// after the last of them.
struct AverageCase {
    const char* name;
    std::vector<int> turns;
    const char* bytes;
};

void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.name; }

struct SoloAverage : SoloGame, ::testing::WithParamInterface<AverageCase> {};

TEST_P(SoloAverage, IsStoredInSixBytesAfterEachStep) {
    const AverageCase& c = GetParam();
    ResetStatistics();
    for (const int turns : c.turns) {
        player.PinSecret("1052");
        MissTimes(turns - 1);
        player.Guess("1052");
        StartGame();
        EXPECT_EQ(player.messages.back(), "That's It! You Won in " + std::to_string(turns) + " Turns!");
        EXPECT_EQ(State.TurnNumber, turns);
    }
    EXPECT_EQ(State.WinCount, static_cast<std::int16_t>(c.turns.size()));
    EXPECT_EQ(Hex(State.AverageTurns), c.bytes);
    EXPECT_FALSE(State.GameInProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SoloAverage,
    ::testing::Values(AverageCase{"five", {5}, "83 00 00 00 00 20"},
                      AverageCase{"five_eight", {5, 8}, "83 00 00 00 00 50"},
                      AverageCase{"five_eight_four", {5, 8, 4}, "83 55 55 55 55 35"},
                      // 16 turns in 4 games, yet the stored thirds of 13/3
                      // carry into the last place: rounded once at the end
                      // the average would read exactly 4 (83 00 00 00 00 00).
                      AverageCase{"one_one_eleven_three", {1, 1, 11, 3}, "83 01 00 00 00 00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The game count, 16 bits, stops at 32767; the average goes on counting the
// new game in full.
TEST_F(SoloGame, TheGameCountStopsAt32767AndTheAverageStaysRight) {
    State.WinCount = 32767;
    State.AverageTurns = Real48::FromLongDouble(5.0L);
    player.PinSecret("1052");
    MissTimes(4);
    player.Guess("1052");
    StartGame();
    EXPECT_EQ(State.WinCount, 32767);
    EXPECT_EQ(Hex(State.AverageTurns), "83 00 00 00 00 20") << "another game of 5 turns moved the average of 5";
    player.PinSecret("1052").Guess("1052");
    StartGame();
    EXPECT_EQ(State.WinCount, 32767);
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), Real48::FromLongDouble((5.0L * 32767 + 1) / 32768).ToLongDouble());
}

TEST_F(SoloGame, AFinishedGameLeavesTheOptionsOpen) {
    player.GuessTheSecret();
    StartGame();
    EXPECT_FALSE(State.GameInProgress);
    EXPECT_TRUE(OptionsAllowed());
}

// --- Quitting ---------------------------------------------------------------

struct QuitCase {
    const char* name;
    ScriptedPlayer& (ScriptedPlayer::*quit)();
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

struct SoloQuit : SoloGame, ::testing::WithParamInterface<QuitCase> {};

TEST_P(SoloQuit, DuringTheWaitEndsTheProgramWithNothingCounted) {
    player.PinSecret("1052").Guess("3467");
    (player.*GetParam().quit)();
    StartGame();

    EXPECT_EQ(player.messages, (std::vector<std::string>{"3467 Hits:0 Bulls:0"})) << "no message after the quit";
    EXPECT_EQ(player.history.size(), 1u);
    EXPECT_EQ(State.WinCount, 0);
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 0.0L);
    EXPECT_EQ(State.TurnNumber, 2);
    EXPECT_TRUE(State.QuitRequested);
    EXPECT_TRUE(State.WaitingForPlayer) << "the turn was left, not finished";
    EXPECT_TRUE(player.terminated);
    EXPECT_FALSE(player.halted);
    EXPECT_FALSE(player.shownAfterEnd);
    EXPECT_TRUE(player.gbutVisible);
    EXPECT_TRUE(player.gbutEnabled);
}

INSTANTIATE_TEST_SUITE_P(Ways, SoloQuit,
                         ::testing::Values(QuitCase{"exit_confirmed", &ScriptedPlayer::ConfirmExit},
                                           QuitCase{"window_closed", &ScriptedPlayer::CloseWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit confirmed while the message queue is drained between the confirmed
// guess and its message box: the guess is not shown or recorded.
TEST_F(SoloGame, QuitJustBeforeTheRatingIsShownShowsNothing) {
    player.PinSecret("1052").AtWait([this] {
        GuessButtonPressed();
        for (std::size_t row = 1; row <= 4; ++row) State.GuessDigitIndex[row] = static_cast<std::int16_t>(row - 1);
        // The wait's own pass finds the guess; the next pass is the one before the box.
        player.AtProcessMessages(2, RequestQuit);
    });
    StartGame();

    EXPECT_TRUE(player.messages.empty());
    EXPECT_TRUE(player.history.empty());
    EXPECT_FALSE(State.PlayerSolved);
    EXPECT_FALSE(State.ComputerTurnPending) << "the turn was not handed over";
    EXPECT_EQ(State.WinCount, 0);
    EXPECT_TRUE(player.terminated);
    EXPECT_TRUE(player.gbutVisible);
}

TEST_F(SoloGame, DeclinedExitChangesNothing) {
    player.PinSecret("1052").DeclineExit().Guess("1052");
    StartGame();

    EXPECT_FALSE(State.QuitRequested);
    EXPECT_FALSE(player.terminated);
    EXPECT_EQ(player.messages, (std::vector<std::string>{"1052 Hits:0 Bulls:4", "That's It! You Won in 1 Turns!"}));
    EXPECT_EQ(State.WinCount, 1);
}

} // namespace
