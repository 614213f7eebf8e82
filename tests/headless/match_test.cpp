// Whole matches against the computer through the scripted player: who
// starts, the last chances, the four endings with their counters, and what
// the main window shows afterwards.
#include "CandidateList.h"
#include "Endings.h"
#include "Match.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "Random.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::int16_t IndexOf(char digit) { return static_cast<std::int16_t>(digit == '0' ? 9 : digit - '1'); }

void Enter(const std::string& text) {
    State.GuessEntered = true; // what the Enter Guess button does
    for (std::size_t pos = 1; pos <= 4; ++pos) State.GuessDigitIndex[pos] = IndexOf(text[pos - 1]);
}

// A guess that is sure to miss the computer's number.
void Miss(ScriptedPlayer& player) {
    player.AtWait([] { Enter(State.SecretNumber.Text == "1234" ? "5678" : "1234"); });
}

// The computer's number, fixed before the player's first guess.
void PinSecret(ScriptedPlayer& player, const std::string& digits) {
    player.AtWait([digits] { State.SecretNumber = ParseNumber(digits); });
}

// Labels as a match leaves them, whatever its result.
void ExpectWindowReset(const ScriptedPlayer& player) {
    EXPECT_TRUE(player.history.empty());
    EXPECT_FALSE(player.memoVisible);
    EXPECT_FALSE(player.memoEnabled);
    EXPECT_EQ(player.label1.caption, "Turn Number:1");
    EXPECT_FALSE(player.label1.enabled);
    EXPECT_EQ(State.TurnNumber, 1);
    EXPECT_FALSE(State.GameInProgress);
    EXPECT_FALSE(State.PlayerTurnPending);
    EXPECT_FALSE(State.ComputerTurnPending);
}

struct Counts {
    int wins, losses, ties;
};

void ExpectCounts(Counts c) {
    EXPECT_EQ(State.WinCount, c.wins);
    EXPECT_EQ(State.LossCount, c.losses);
    EXPECT_EQ(State.TieCount, c.ties);
}

struct MatchTest : ::testing::Test {
    ScriptedPlayer player;
    MatchTest() {
        State.OpponentEnabled = true;
        State.ComputerType = 1;
    }
    // The messages after the computer's announcements are left out.
    std::vector<std::string> Endings() const {
        std::vector<std::string> shown;
        for (const auto& m : player.messages)
            if (m.rfind("Computer Guess Is:", 0) != 0 && m.find(" Hits:") == std::string::npos) shown.push_back(m);
        return shown;
    }
};

TEST_F(MatchTest, PlayerFindsItAtTurnThreeAndTheLastChanceMisses) {
    State.StartOrder = 0;
    Miss(player);
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 1).Answer(0, 1).Answer(0, 1);
    StartGame();
    EXPECT_EQ(player.compGuessShown, 3) << "the computer's third guess is its last chance";
    EXPECT_EQ(Endings(), (std::vector<std::string>{"You Didn't Win Yet!!!", "You Won!"}));
    ExpectCounts({1, 0, 0});
    ExpectWindowReset(player);
    EXPECT_FALSE(player.halted);
}

TEST_F(MatchTest, BothFindItInTurnThreeIsATie) {
    State.StartOrder = 0;
    Miss(player);
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 1).Answer(0, 1).Answer(4, 0);
    StartGame();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"You Didn't Win Yet!!!", "It's A Tie!"}));
    ExpectCounts({0, 0, 1});
    ExpectWindowReset(player);
}

TEST_F(MatchTest, ComputerFindsItFirstAndThePlayerTiesWithTheLastChance) {
    State.StartOrder = 1;
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 1).Answer(4, 0);
    StartGame();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"You have one Chance to make it a Tie!", "It's A Tie!"}));
    ExpectCounts({0, 0, 1});
}

TEST_F(MatchTest, ComputerFindsItFirstAndTheLastChanceMissesIsALoss) {
    State.StartOrder = 1;
    PinSecret(player, "4072");
    Miss(player);
    Miss(player);
    player.Answer(0, 1).Answer(4, 0);
    StartGame();
    EXPECT_EQ(Endings(),
              (std::vector<std::string>{"You have one Chance to make it a Tie!", "You LOST!", "My Number Was:4072"}));
    ExpectCounts({0, 1, 0});
    ExpectWindowReset(player);
}

TEST_F(MatchTest, PlayerFindsItAfterTheComputerStartedAndWinsAtOnce) {
    State.StartOrder = 1;
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 1).Answer(0, 1);
    StartGame();
    EXPECT_EQ(player.compGuessShown, 2);
    EXPECT_EQ(Endings(), std::vector<std::string>{"You Won!"});
    ExpectCounts({1, 0, 0});
}

TEST_F(MatchTest, ComputerFindsItAfterThePlayerStartedAndWinsAtOnce) {
    State.StartOrder = 0;
    PinSecret(player, "4072");
    Miss(player);
    player.Answer(4, 0);
    StartGame();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"You LOST!", "My Number Was:4072"}));
    EXPECT_EQ(player.history.size(), 0u);
    EXPECT_EQ(player.waitCalls, 2) << "no last chance for the player";
    ExpectCounts({0, 1, 0});
}

TEST_F(MatchTest, ContradictingAnswersAbortWithoutCounting) {
    State.StartOrder = 0;
    PinSecret(player, "5071");
    Miss(player);
    Miss(player);
    player.Answer(0, 4).Answer(0, 0); // the second guess is an arrangement of the first
    StartGame();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"Liar!!!!!!", "Anyway,My Number was:5071"}));
    ExpectCounts({0, 0, 0});
    EXPECT_TRUE(State.GameAborted) << "stays set until the next game";
    ExpectWindowReset(player);
}

TEST_F(MatchTest, AbortTakesPrecedenceOverTheWinOfTheSameTurn) {
    State.StartOrder = 0;
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 4).Answer(0, 0);
    StartGame();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"You Didn't Win Yet!!!", "Liar!!!!!!",
                                                   "Anyway,My Number was:" + State.SecretNumber.Text}));
    ExpectCounts({0, 0, 0});
}

// The caption of Label1 at each guess of either side, in order.
std::vector<std::string> TurnAtEachGuess(const ScriptedPlayer& player) {
    std::vector<std::string> turns;
    std::string caption;
    for (const auto& e : player.events) {
        if (e.rfind("Label1:", 0) == 0) caption = e.substr(7);
        if (e.rfind("answer dialog:", 0) == 0) turns.push_back("computer " + caption.substr(12));
        if (e.rfind("history:", 0) == 0) turns.push_back("player " + caption.substr(12));
    }
    return turns;
}

TEST_F(MatchTest, TurnNumbersWhenTheComputerStarts) {
    State.StartOrder = 1;
    Miss(player);
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 1).Answer(0, 1).Answer(0, 1);
    StartGame();
    EXPECT_EQ(TurnAtEachGuess(player), (std::vector<std::string>{"computer 1", "player 1", "computer 2", "player 2",
                                                                 "computer 3", "player 3"}));
}

TEST_F(MatchTest, TurnNumbersWhenThePlayerStarts) {
    State.StartOrder = 0;
    Miss(player);
    player.GuessTheSecret();
    player.Answer(0, 1).Answer(0, 1);
    StartGame();
    EXPECT_EQ(TurnAtEachGuess(player),
              (std::vector<std::string>{"player 1", "computer 1", "player 2", "computer 2"}));
}

// Who made the first guess of the match just played.
std::string FirstMover(const ScriptedPlayer& player, std::size_t fromEvent) {
    for (std::size_t i = fromEvent; i < player.events.size(); ++i) {
        if (player.events[i].rfind("answer dialog:", 0) == 0) return "computer";
        if (player.events[i].rfind("history:", 0) == 0) return "player";
    }
    return "nobody";
}

TEST_F(MatchTest, AlternatingOrderOverThreeMatches) {
    State.StartOrder = 3;
    std::vector<std::string> starters;
    for (int match = 0; match < 3; ++match) {
        const std::size_t from = player.events.size();
        player.GuessTheSecret();
        player.Answer(0, 1);
        StartGame();
        starters.push_back(FirstMover(player, from));
    }
    EXPECT_EQ(starters, (std::vector<std::string>{"player", "computer", "player"}));
}

struct RandomOrder : ::testing::TestWithParam<int> {};

// The draw PlayMatch makes for the start, right after the secret number.
int StartDrawOf(std::uint64_t seed) {
    RandSeed(seed);
    MakeSecretNumber();
    return Random(10);
}

TEST_P(RandomOrder, DrawsZeroToFiveForThePlayerAndSixToNineForTheComputer) {
    const int draw = GetParam();
    std::uint64_t seed = 1;
    while (StartDrawOf(seed) != draw) ++seed;
    ScriptedPlayer player(seed);
    State.OpponentEnabled = true;
    State.ComputerType = 1;
    State.StartOrder = 2;
    player.GuessTheSecret();
    player.Answer(0, 1);
    StartGame();
    EXPECT_EQ(FirstMover(player, 0), draw >= 6 ? "computer" : "player") << "Random(10) drew " << draw;
    EXPECT_EQ(State.PlayerStartedMatch, draw < 6);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomOrder, ::testing::Range(0, 10));

TEST_F(MatchTest, ExitWhileThePlayerWaitsEndsAtOnceWithNothingCounted) {
    State.StartOrder = 1;
    player.Answer(4, 0);
    player.ConfirmExit();
    StartGame();
    EXPECT_TRUE(player.halted);
    EXPECT_FALSE(player.shownAfterEnd);
    EXPECT_EQ(std::count(player.messages.begin(), player.messages.end(), "You LOST!"), 0);
    ExpectCounts({0, 0, 0});
    EXPECT_FALSE(State.GameInProgress) << "no game runs any more";
}

TEST_F(MatchTest, EveryComputerGuessOfAMatchIsNew) {
    State.StartOrder = 0;
    State.ComputerType = 0; // Beginner takes many guesses
    player.HonestAgainst(9876);
    for (int i = 0; i < 60; ++i) Miss(player);
    player.GuessTheSecret();
    StartGame();
    std::vector<std::string> guesses;
    for (const auto& e : player.events)
        if (e.rfind("answer dialog:", 0) == 0) guesses.push_back(e);
    std::vector<std::string> sorted = guesses;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a guess was repeated";
}

TEST(MatchEndings, LostShowsTheComputersNumber) {
    ScriptedPlayer player;
    State.SecretNumber = ParseNumber("4072");
    State.GameInProgress = true;
    MatchLost();
    EXPECT_EQ(player.messages, (std::vector<std::string>{"You LOST!", "My Number Was:4072"}));
    EXPECT_EQ(State.LossCount, 1);
    ExpectWindowReset(player);
}

} // namespace
