// A solo game played through the scripted player, from Start Game to the
// final message.
#include "Match.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace {

struct SoloGame : ::testing::Test {
    ScriptedPlayer player;
    SoloGame() { State.OpponentEnabled = false; }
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
    EXPECT_FALSE(State.GameInProgress);
    EXPECT_FALSE(player.terminated);
}

} // namespace
