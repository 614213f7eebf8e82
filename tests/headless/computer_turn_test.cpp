// One computer turn: the announcement, the answer dialog until both counts
// are given, the solve, the elimination and the contradiction check.
#include "LiteralScoring.h"
#include "TestHelpers.h"
#include "CandidateList.h"
#include "Lifecycle.h"
#include "ComputerPlayer.h"
#include "ComputerTurn.h"
#include "Elimination.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The computer's turn in a running match, its secret number 5071.
struct ComputerTurnTest : ::testing::Test {
    ScriptedPlayer player;
    ComputerTurnTest() {
        State.ComputerType = 1;
        State.TurnNumber = 1;
        State.SecretNumber = ParseNumber("5071");
        State.ComputerTurnPending = true;
        BuildCandidates(State.Candidates);
    }
    // One turn at the strength State.ComputerType names, as a match makes it.
    void Turn() { ComputerTurn(*MakeComputerPlayer(State.ComputerType)); }
    void ExpectTurnHandedBack() {
        EXPECT_TRUE(State.PlayerTurnPending);
        EXPECT_FALSE(State.ComputerTurnPending);
    }
};

TEST_F(ComputerTurnTest, FourBullsSolvesWithoutFilterOrLiarEvenWhenNothingIsLeft) {
    SetCandidates({1023});
    player.Answer(4, 0);
    Turn();
    EXPECT_EQ(player.messages, std::vector<std::string>{"Computer Guess Is:1023"});
    EXPECT_TRUE(State.ComputerSolved);
    EXPECT_FALSE(State.GameAborted);
    EXPECT_TRUE(State.Candidates.Empty());
    EXPECT_TRUE(player.label3Captions.empty()) << "no elimination after 4 Bulls";
    ExpectTurnHandedBack();
}

// The player's answer to the previous guess is still in ProgramState when the
// next turn opens the dialog; closing it through its title bar runs no
// handler, so only the reset before the dialog keeps that answer out.
TEST_F(ComputerTurnTest, AnswerDialogClosedThroughItsTitleBarComesBackEmpty) {
    State.AnswerBulls = 2;
    State.AnswerHits = 1;
    player.CloseAnswer().Answer(0, 1);
    Turn();
    EXPECT_EQ(player.compGuessShown, 2) << "the closed dialog took the previous turn's answer";
    EXPECT_EQ(State.AnswerBulls, 0);
    EXPECT_EQ(State.AnswerHits, 1);
}

TEST_F(ComputerTurnTest, AnswerDialogComesBackUntilBothCountsAreGiven) {
    player.CancelAnswer().AnswerOnlyBulls(1).Answer(-1, 2).Answer(1, 2);
    Turn();
    EXPECT_EQ(player.compGuessShown, 4);
    EXPECT_EQ(State.AnswerBulls, 1);
    EXPECT_EQ(State.AnswerHits, 2);
    ExpectTurnHandedBack();
}

TEST_F(ComputerTurnTest, ContradictionSaysLiarRevealsTheNumberAndAborts) {
    SetCandidates({1234, 5678}); // whichever is guessed, 0 Bulls 4 Hits fits neither
    player.Answer(0, 4);
    Turn();
    ASSERT_EQ(player.messages.size(), 3u);
    EXPECT_EQ(player.messages[1], "Liar!!!!!!");
    EXPECT_EQ(player.messages[2], "Anyway,My Number was:5071");
    EXPECT_TRUE(State.GameAborted);
    EXPECT_FALSE(State.ComputerSolved);
    ExpectTurnHandedBack();
}

TEST_F(ComputerTurnTest, TheGuessLeavesTheListTheTurnItIsMade) {
    player.Answer(0, 1);
    Turn();
    EXPECT_FALSE(ContainsCandidate(State.Candidates, State.ComputerGuess.Value));
    EXPECT_FALSE(State.GameAborted);
    EXPECT_EQ(player.messages, std::vector<std::string>{"Computer Guess Is:" + State.ComputerGuess.Text});
}

struct PoorAnswer {
    std::int16_t bulls, hits;
    bool poor;
};

void PrintTo(const PoorAnswer& a, std::ostream* os) { *os << a.bulls << " Bulls " << a.hits << " Hits"; }

std::string NameOf(const ::testing::TestParamInfo<PoorAnswer>& info) {
    return std::to_string(info.param.bulls) + "_bulls_" + std::to_string(info.param.hits) + "_hits";
}

struct PoorFirstAnswerRule : ComputerTurnTest, ::testing::WithParamInterface<PoorAnswer> {};

TEST_P(PoorFirstAnswerRule, IsSetByASumBelowThree) {
    const auto [bulls, hits, poor] = GetParam();
    player.Answer(bulls, hits);
    Turn();
    EXPECT_EQ(State.PoorFirstAnswer, poor) << bulls << " Bulls " << hits << " Hits";
}

INSTANTIATE_TEST_SUITE_P(Answers, PoorFirstAnswerRule,
                         ::testing::Values(PoorAnswer{0, 0, true}, PoorAnswer{1, 0, true}, PoorAnswer{0, 2, true},
                                           PoorAnswer{1, 1, true}, PoorAnswer{2, 0, true}, PoorAnswer{2, 1, false},
                                           PoorAnswer{0, 3, false}, PoorAnswer{3, 0, false},
                                           PoorAnswer{0, 4, false}),
                         NameOf);

TEST_F(ComputerTurnTest, BeginnerKeepsOnlyArrangementsAfterFourHits) {
    State.ComputerType = 0;
    player.Answer(0, 4);
    Turn();
    const std::vector<std::int16_t> left = Values(State.Candidates);
    EXPECT_FALSE(left.empty());
    for (auto v : left) {
        const NumberRecord r = ParseNumber(std::to_string(v));
        EXPECT_EQ(CountHits(r, State.ComputerGuess) + CountBulls(r, State.ComputerGuess), 4) << v;
    }
}

TEST_F(ComputerTurnTest, BeginnerRemovesOnlyTheGuessAfterOneBullOneHit) {
    State.ComputerType = 0;
    player.Answer(1, 1);
    Turn();
    EXPECT_EQ(CountCandidates(State.Candidates), 4535);
}

TEST_F(ComputerTurnTest, DeepThoughtProbeIsNoCandidateAndIsRatedAgainstAllOfThem) {
    State.ComputerGuess = ParseNumber("1023");
    RemoveCandidate(State.Candidates, 1023);
    ExactFilter(1, 0); // 0 Bulls 1 Hits: 1320 left
    State.ComputerType = 2;
    State.TurnNumber = 2;
    State.PoorFirstAnswer = true;
    State.FirstComputerGuess = 1023;
    CandidateList expected;
    for (auto v : Values(State.Candidates)) AppendCandidate(v, expected);

    player.Answer(0, 2);
    Turn();
    const NumberRecord probe = State.ComputerGuess;
    EXPECT_EQ(CountHits(probe, ParseNumber("1023")) + CountBulls(probe, ParseNumber("1023")), 0);
    EXPECT_FALSE(ContainsCandidate(expected, probe.Value)) << "after a sum of 1 every candidate holds a digit of 1023";
    Literal::ExactFilter(expected, probe, 2, 0);
    EXPECT_EQ(Values(State.Candidates), Values(expected));
}

// A strength handed in by the test: a fixed guess, the exact elimination,
// and something to do just before the elimination starts.
class FixedGuess final : public ComputerPlayer {
public:
    FixedGuess(std::int16_t guess, std::function<void()> beforeElimination)
        : guess_(guess), beforeElimination_(std::move(beforeElimination)) {}
    std::int16_t ChooseGuess() override { return guess_; }
    void Eliminate(std::int16_t hits, std::int16_t bulls) override {
        beforeElimination_();
        ExactFilter(hits, bulls);
    }

private:
    std::int16_t guess_;
    std::function<void()> beforeElimination_;
};

// Exit confirmed while the elimination removes the last candidates: the
// program is ending, so the turn says nothing of a lie.
TEST_F(ComputerTurnTest, QuitWhileTheLastCandidateGoesShowsNoLiar) {
    ClearCandidates(State.Candidates);
    AppendCandidate(1023, State.Candidates);
    for (std::int16_t v = 4567; CountCandidates(State.Candidates) < 101; ++v)
        if (HasDistinctDigits(v) && v % 10 > 3 && v / 10 % 10 > 3) AppendCandidate(v, State.Candidates);
    State.WaitingForPlayer = true;
    // The pass processes messages at its start and at its 100th candidate,
    // the last one; the quit is taken in there and that candidate still goes.
    FixedGuess computer(1023, [this] { player.AtProcessMessages(2, RequestQuit); });
    player.Answer(0, 4); // none of the 100 is an arrangement of 1023
    ComputerTurn(computer);
    EXPECT_TRUE(State.Candidates.Empty());
    EXPECT_TRUE(State.QuitRequested);
    EXPECT_EQ(player.messages, std::vector<std::string>{"Computer Guess Is:1023"}) << "no Liar!!!!!! on the way out";
    EXPECT_FALSE(State.GameAborted);
    EXPECT_TRUE(State.ComputerTurnPending) << "the turn is not handed over";
}

TEST_F(ComputerTurnTest, QuitWhileDeepThoughtThinksAnnouncesNothing) {
    State.ComputerType = 2;
    State.TurnNumber = 3;
    State.WaitingForPlayer = true;
    player.AtProcessMessages(2, [] { State.QuitRequested = true; }); // at the 10th candidate
    Turn();
    EXPECT_TRUE(player.messages.empty());
    EXPECT_EQ(player.compGuessShown, 0);
    EXPECT_EQ(player.label3Captions, (std::vector<std::string>{"0%", "0%"})) << "no update after the quit";
    EXPECT_TRUE(State.ComputerTurnPending) << "the turn is not handed over";
    EXPECT_EQ(CountCandidates(State.Candidates), 4536);
}

} // namespace
