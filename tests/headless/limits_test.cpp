// The game at its limits: a thousand solo games against an independent sum
// of their turns, games of a hundred turns and more, and the longest match
// there is (the computer tries all 4536 numbers before it calls the lie).
#include "CandidateList.h"
#include "Match.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"
#include "SoakPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

std::vector<std::string> Label1Captions(const ScriptedPlayer& player) {
    std::vector<std::string> captions;
    for (const auto& event : player.events)
        if (event.rfind("Label1:", 0) == 0) captions.push_back(event.substr(7));
    return captions;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SoloStatistics, GameCountAndAverageStayRightOverAThousandGames) {
    const std::uint64_t seed = SoakSeed("solo statistics", 4242);
    std::mt19937_64 rng(seed);
    ScriptedPlayer player(rng());
    AutoPlayer me(player, rng);
    State.OpponentEnabled = false;

    constexpr int kGames = 1000, kLongest = 20;
    // The average is stored as a 40-bit significand after each of the three
    // steps of an update (product, sum, quotient), each rounding to nearest
    // with a relative error of at most 2^-40. The error carried from earlier
    // games shrinks by n / (n + 1) at each update, and each update adds at
    // most 3 * 2^-40 * kLongest, so after n games the stored average lies
    // within 3 * 2^-40 * kLongest * (n + 1) / 2 of the exact mean (2e-8 for a
    // thousand games); a store in a narrower format would miss it by far.
    auto bound = [](int n) { return 3.0L * std::ldexp(1.0L, -40) * kLongest * (n + 1) / 2; };
    long totalTurns = 0;
    long double worst = 0;
    for (int game = 1; game <= kGames; ++game) {
        SCOPED_TRACE("game " + std::to_string(game) + " of ZEMLOK_SEED=" + std::to_string(seed));
        const int turns = std::uniform_int_distribution<int>(1, kLongest)(rng);
        me.NewGame(turns);
        StartGame();

        totalTurns += turns;
        ASSERT_EQ(player.messages.back(), "That's It! You Won in " + std::to_string(turns) + " Turns!");
        ASSERT_EQ(State.WinCount, game) << "the game count went wrong";
        const long double exact = static_cast<long double>(totalTurns) / game;
        const long double error = std::fabs(State.AverageTurns.ToLongDouble() - exact);
        worst = std::max(worst, error);
        ASSERT_LE(error, bound(game)) << "the average reads " << static_cast<double>(State.AverageTurns.ToLongDouble())
                                      << " where the " << game << " games took " << totalTurns << " turns";
    }
    std::cout << "[  counts  ] " << kGames << " solo games, " << totalTurns << " turns; the average was off by at most "
              << static_cast<double>(worst) << " (bound " << static_cast<double>(bound(kGames)) << ")\n";
}

TEST(LongGames, ASoloGameOfManyTurnsShowsTheWholeTurnNumber) {
    ScriptedPlayer player(9);
    std::mt19937_64 rng(9);
    AutoPlayer me(player, rng);
    State.OpponentEnabled = false;
    me.NewGame(130);

    StartGame();

    EXPECT_EQ(player.messages.back(), "That's It! You Won in 130 Turns!");
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 130.0L);
    // After the start of the game, every turn number in order, cut nowhere.
    std::vector<std::string> captions = Label1Captions(player);
    const auto first = std::find(captions.begin(), captions.end(), "Turn Number:2");
    ASSERT_NE(first, captions.end());
    std::vector<std::string> expected;
    for (int turn = 2; turn <= 131; ++turn) expected.push_back("Turn Number:" + std::to_string(turn));
    EXPECT_EQ(std::vector<std::string>(first, captions.end()), expected);
    EXPECT_EQ(player.history.size(), 130u);
    EXPECT_EQ(player.memoScrollBars, ScrollStyle::ssVertical);
}

// TurnNumber has 16 bits. A game of 32768 guesses stops its counter at 32767
// instead of wrapping round to -32768, and the average takes every turn.
TEST(LongGames, AGameLongerThanTheTurnCounterStopsItAt32767) {
    ScriptedPlayer player(13);
    std::mt19937_64 rng(13);
    AutoPlayer me(player, rng);
    State.OpponentEnabled = false;
    me.NewGame(32768);

    StartGame();

    EXPECT_EQ(me.playerGuesses, 32768);
    EXPECT_EQ(player.messages.back(), "That's It! You Won in 32767 Turns!");
    EXPECT_EQ(State.TurnNumber, 32767);
    EXPECT_EQ(player.label1.caption, "Turn Number:32767");
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 32768.0L);
}

// "Beginner " narrows nothing on an answer whose Bulls + Hits is 1, 2 or 3,
// so answering every guess with 1 Bulls drains the list one guess at a time.
TEST(LongGames, TheLongestMatchTriesEveryNumberOnceAndThenCallsTheLie) {
    ScriptedPlayer player(11);
    std::mt19937_64 rng(11);
    AutoPlayer me(player, rng);
    State.ComputerType = 0;
    State.StartOrder = 1;
    me.NewGame(0);
    std::set<std::int16_t> guessed;
    int repeats = 0;
    me.onAnswer = [&](std::int16_t guess, Rating& answer) {
        repeats += !guessed.insert(guess).second;
        answer = {1, 0};
    };

    StartGame();

    const std::vector<std::int16_t> all = AllNumbers();
    EXPECT_EQ(repeats, 0) << "the computer guessed a number twice";
    EXPECT_EQ(guessed.size(), all.size()) << "the computer gave up before it had tried every number";
    EXPECT_EQ(std::count(player.messages.begin(), player.messages.end(), "Computer Guess Is:0"), 0);
    ASSERT_GE(player.messages.size(), 2u);
    EXPECT_EQ(player.messages[player.messages.size() - 2], "Liar!!!!!!");
    EXPECT_EQ(player.messages.back(), "Anyway,My Number was:" + State.SecretNumber.Text);
    EXPECT_TRUE(State.GameAborted);
    EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, 0);
    EXPECT_EQ(me.playerGuesses, 4535) << "the player's guesses, one per turn before the last";

    const std::vector<std::string> captions = Label1Captions(player);
    for (const char* caption :
         {"Turn Number:99", "Turn Number:100", "Turn Number:123", "Turn Number:1000", "Turn Number:4536"})
        EXPECT_TRUE(Contains(captions, caption)) << caption << " was never shown";
    EXPECT_FALSE(Contains(captions, "Turn Number:4537"));
    EXPECT_EQ(captions.back(), "Turn Number:1") << "the window was not reset after the match";
    EXPECT_EQ(CountCandidates(State.Candidates), 0);
    EXPECT_EQ(LiveCandidateNodes(), 0);
}

} // namespace
