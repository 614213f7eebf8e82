// The computer's thinking: the elimination after an answer, the Deep Thought
// scoring and its probe, with the progress they show in the main window.
#include "LiteralScoring.h"
#include "TestHelpers.h"
#include "TestSeed.h"
#include "CandidateList.h"
#include "DeepThought.h"
#include "Elimination.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "Progress.h"
#include "Random.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

namespace {

// The computer's first guess 1023 has been rated: every other valid number
// is still a candidate.
struct AfterFirstGuess : ::testing::Test {
    // As a member, the player is built before the constructor body fills State. Tests deriving
    // from this fixture therefore start with the player's queues in place and with 4535
    // candidates: 9 * 9 * 8 * 7 = 4536 numbers with distinct digits, less 1023.
    ScriptedPlayer player;
    AfterFirstGuess() {
        BuildCandidates(State.Candidates);
        RemoveCandidate(State.Candidates, 1023);
        // The filters take no guess as an argument. They compare the list with
        // State.ComputerGuess, so it has to be set before a filter runs.
        State.ComputerGuess = ParseNumber("1023");
    }
};

// --- Elimination ------------------------------------------------------------

struct Answer {
    // Bulls come first here, as in the printed answer, while BeginnerFilter and ExactFilter take
    // hits first. Hits are right digits in wrong places and do not include the bulls, so the two
    // add up to at most 4.
    std::int16_t bulls, hits;
    std::size_t beginnerLeaves, exactLeaves;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter when a case
// fails.
void PrintTo(const Answer& a, std::ostream* os) { *os << a.bulls << " Bulls " << a.hits << " Hits"; }

// Test names may hold letters, digits and underscores, so 2 bulls and 2 hits become
// "2_bulls_2_hits". The names have to differ within a suite, so no answer may be listed twice.
std::string NameOf(const ::testing::TestParamInfo<Answer>& info) {
    return std::to_string(info.param.bulls) + "_bulls_" + std::to_string(info.param.hits) + "_hits";
}

// What the main window shows while a pass processes window messages.
struct PassLook {
    std::string thinking;
    bool shown; // both labels visible and enabled
};

// Takes a copy at the moment of the call. The tests collect these copies from inside a pass,
// because the labels are hidden again once a completed pass returns.
PassLook LookAt(const ScriptedPlayer& player) {
    return {player.label2.caption,
            player.label2.visible && player.label2.enabled && player.label3.visible && player.label3.enabled};
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
struct EliminationAfter1023 : AfterFirstGuess, ::testing::WithParamInterface<Answer> {};

TEST_P(EliminationAfter1023, LeavesTheNumbersThatFitTheAnswer) {
    const Answer a = GetParam();
    BeginnerFilter(a.hits, a.bulls);
    EXPECT_EQ(Values(State.Candidates).size(), a.beginnerLeaves) << "Beginner narrowed wrongly";

    // The Beginner filter has just narrowed the shared list, so it is built afresh. Otherwise the
    // exact filter would start from the Beginner's remainder and its count would mean nothing.
    BuildCandidates(State.Candidates);
    RemoveCandidate(State.Candidates, 1023);
    // A second list of its own lets the plain rule and the fast filter start from the same 4535
    // numbers without touching each other's result.
    CandidateList literal;
    BuildCandidates(literal);
    RemoveCandidate(literal, 1023);
    ExactFilter(a.hits, a.bulls);
    Literal::ExactFilter(literal, State.ComputerGuess, a.hits, a.bulls);
    EXPECT_EQ(Values(State.Candidates).size(), a.exactLeaves) << "Master narrowed wrongly";
    // The count alone could match by accident, so the kept numbers themselves are compared, in
    // list order.
    EXPECT_EQ(Values(State.Candidates), Values(literal)) << "the fast filter kept other numbers than the rule";
}

// The counts can be worked out by hand. No shared digit leaves 6 * 5 * 4 * 3 = 360. One bull
// leaves 4 * 6 * 5 * 4 = 480. Three bulls leave 4 places * 6 digits = 24. A sum of 4 leaves 24
// arrangements, less 6 with a leading 0, less 1023 itself: 17. Of these, 5 differ by one swap and
// 6 have no digit in place. For the sums 1 and 3 the Beginner filter removes nothing.
INSTANTIATE_TEST_SUITE_P(Answers, EliminationAfter1023,
                         ::testing::Values(Answer{0, 0, 360, 360}, Answer{1, 0, 4535, 480}, Answer{0, 1, 4535, 1320},
                                           Answer{3, 0, 4535, 24}, Answer{0, 4, 17, 6}, Answer{2, 2, 17, 5}),
                         NameOf);

// The Beginner filter processes no window messages, so a quit can only be
// set on entry; then it removes nothing, whatever the answer.
struct BeginnerAfterAQuit : AfterFirstGuess, ::testing::WithParamInterface<Answer> {};

// Both answers would narrow the list without the quit, to 17 and 360 numbers. An unchanged count
// of 4535 thus shows that the flag stopped the filter, not that the answer had no effect.
TEST_P(BeginnerAfterAQuit, RemovesNothing) {
    State.QuitRequested = true;
    BeginnerFilter(GetParam().hits, GetParam().bulls);
    EXPECT_EQ(CountCandidates(State.Candidates), 4535);
}

INSTANTIATE_TEST_SUITE_P(Answers, BeginnerAfterAQuit,
                         ::testing::Values(Answer{2, 2, 4535, 0}, Answer{0, 0, 4535, 0}), NameOf);

// The arguments say 4 hits and 0 bulls, yet 1032, with its 1 and 0 in place, stays. The Beginner
// filter looks at the sum of the answer and not at positions.
TEST_F(AfterFirstGuess, BeginnerKeepsOnlyArrangementsAfterAFullSum) {
    BeginnerFilter(4, 0);
    const std::vector<std::int16_t> expected = {1032, 1203, 1230, 1302, 1320, 2013, 2031, 2103, 2130,
                                                2301, 2310, 3012, 3021, 3102, 3120, 3201, 3210};
    EXPECT_EQ(Values(State.Candidates), expected);
    EXPECT_TRUE(player.label3Captions.empty()) << "Beginner shows no progress";
}

// Same answer as in the Beginner test, but positions count here: 1032 goes because its 1 and 0 are
// bulls. Of the 9 derangements of 1023, 3 start with 0 and are not valid numbers, which leaves 6.
TEST_F(AfterFirstGuess, ExactFilterKeepsTheSixDerangements) {
    ExactFilter(4, 0);
    const std::vector<std::int16_t> expected = {2130, 2301, 2310, 3102, 3201, 3210};
    EXPECT_EQ(Values(State.Candidates), expected);
}

TEST_F(AfterFirstGuess, ExactFilterShowsItsProgressEveryHundredCandidates) {
    const long before = player.processCalls;
    std::vector<PassLook> looks;
    // Call numbers count from the moment of registration, so 1 is the pass's start and 2 to 46 are
    // its updates at the 100th to the 4500th candidate.
    for (long call = 1; call <= 46; ++call) player.AtProcessMessages(call, [&] { looks.push_back(LookAt(player)); });
    ExactFilter(0, 0);
    ASSERT_EQ(looks.size(), 46u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i].thinking, "Thinking") << "window messages processed " << i + 1 << " times";
        EXPECT_TRUE(looks[i].shown) << "window messages processed " << i + 1 << " times";
    }
    // Entry i belongs to candidate i * 100: 100 / 4535 is 2.2%, 200 is 4.4%, 300 is 6.6% and so
    // rounds to 7, and 4500 is 99.2%. The last 35 candidates bring no update, so "100%" does not
    // appear.
    const auto& c = player.label3Captions;
    ASSERT_EQ(c.size(), 46u) << "\"0%\" and one update per 100 of 4535 candidates";
    EXPECT_EQ(c[0], "0%");
    EXPECT_EQ(c[1], "2%");
    EXPECT_EQ(c[2], "4%");
    EXPECT_EQ(c[3], "7%");
    EXPECT_EQ(c[45], "99%");
    // The pass hides the labels when it finishes but leaves the caption text as it was.
    EXPECT_EQ(player.label2.caption, "Thinking");
    EXPECT_FALSE(player.label2.visible);
    EXPECT_FALSE(player.label3.visible);
    EXPECT_FALSE(player.label3.enabled);
    EXPECT_EQ(player.processCalls - before, 46) << "window messages at the start and every 100 candidates";
}

// 12.5% at the 100th of 800 candidates rounds down to the even 12, 37.5%
// at the 300th up to 38.
TEST(ExactFilterPercentages, RoundHalvesToTheEvenNeighbour) {
    ScriptedPlayer player;
    State.ComputerGuess = ParseNumber("1023");
    // The source is a separate list, so appending to State.Candidates does not disturb the
    // iterator.
    CandidateList all;
    BuildCandidates(all);
    auto it = all.begin();
    for (int i = 0; i < 800; ++i) AppendCandidate(*it++, State.Candidates);
    // The first 800 numbers start with 1 or 2, so this answer removes them one by one. The
    // percentages still refer to the 800 present at the start: the total must not shrink with the
    // list.
    ExactFilter(0, 0);
    EXPECT_EQ(player.label3Captions,
              (std::vector<std::string>{"0%", "12%", "25%", "38%", "50%", "62%", "75%", "88%", "100%"}));
}

struct PercentCase {
    const char* name;
    std::int16_t processed, total, percent;
};

void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.processed << " of " << c.total; }

struct PercentDoneOf : ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentDoneOf, RoundsExactlyAndHalvesToEven) {
    // The quotient is rounded to the nearest whole number, 1 of 3 to 33 and 2 of 3 to 67. A tie
    // goes to the even neighbour, so 12.5 gives 12 and 37.5 gives 38.
    EXPECT_EQ(PercentDone(GetParam().processed, GetParam().total), GetParam().percent);
}

// In floating point 230 / 400 * 100 falls just below 57.5 and 218 / 400 * 100
// just above 54.5: both would round the wrong way.
INSTANTIATE_TEST_SUITE_P(
    Fractions, PercentDoneOf,
    ::testing::Values(PercentCase{"none", 0, 5, 0}, PercentCase{"one_third", 1, 3, 33}, PercentCase{"two_thirds", 2, 3, 67},
                      PercentCase{"half_down_to_even", 100, 800, 12}, PercentCase{"half_up_to_even", 300, 800, 38},
                      PercentCase{"half_that_doubles_miss_upwards", 230, 400, 58},
                      PercentCase{"half_that_doubles_miss_downwards", 218, 400, 54},
                      PercentCase{"first_update_of_4535", 100, 4535, 2}, PercentCase{"last_update_of_4535", 4500, 4535, 99},
                      PercentCase{"all", 4536, 4536, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExactFilterOnShortLists, ShowsZeroPercentThroughout) {
    ScriptedPlayer player;
    State.ComputerGuess = ParseNumber("1023");
    ClearCandidates(State.Candidates);
    // Stops at 99 candidates, one short of the first update at the 100th. The range holds more
    // than enough numbers with distinct digits, so the count ends the loop.
    for (std::int16_t v = 4000; v < 4800 && CountCandidates(State.Candidates) < 99; ++v)
        if (HasDistinctDigits(v)) AppendCandidate(v, State.Candidates);
    ExactFilter(0, 0);
    EXPECT_EQ(player.label3Captions, std::vector<std::string>{"0%"});
}

TEST(ExactFilterOnShortLists, SingleCandidateStaysWhenItFitsAndGoesWhenNot) {
    ScriptedPlayer player;
    State.ComputerGuess = ParseNumber("1023");
    SetCandidates({1032});
    // Against 1023, 1032 has 1 and 0 in place and 2 and 3 swapped: 2 hits and 2 bulls, so it
    // stays. The next call runs on that survivor with 1 hit and 2 bulls and has to empty the list.
    ExactFilter(2, 2);
    EXPECT_EQ(Values(State.Candidates), std::vector<std::int16_t>{1032});
    ExactFilter(1, 2);
    EXPECT_TRUE(State.Candidates.Empty());
}

// A quit taken in while the pass processes window messages: at its start,
// or at its 100th candidate, which is still rated after the update (none of
// the first hundred, 1024 to 1246, is free of the digits 0 to 3).
struct QuitCase {
    const char* name;
    long processCall;
    std::int16_t left;
    const char* lastCaption;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

struct ExactFilterQuit : AfterFirstGuess, ::testing::WithParamInterface<QuitCase> {};

TEST_P(ExactFilterQuit, StopsAtTheNextCandidateAndLeavesTheRestUnfiltered) {
    // The flag is set from inside the pass, where a real quit would arrive too. Setting it before
    // the call would test the entry check alone and not the one between candidates.
    player.AtProcessMessages(GetParam().processCall, [] { State.QuitRequested = true; });
    ExactFilter(0, 0);
    EXPECT_EQ(CountCandidates(State.Candidates), GetParam().left) << "the rest of the list must stay unfiltered";
    EXPECT_TRUE(player.label2.visible) << "a stopped pass leaves its labels shown";
    EXPECT_TRUE(player.label3.visible) << "a stopped pass leaves its labels shown";
    EXPECT_EQ(player.label3Captions.back(), GetParam().lastCaption);
}

INSTANTIATE_TEST_SUITE_P(Points, ExactFilterQuit,
                         ::testing::Values(QuitCase{"before_the_first_candidate", 1, 4535, "0%"},
                                           QuitCase{"at_the_hundredth_candidate", 2, 4535 - 100, "2%"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Deep Thought scoring ----------------------------------------------------

TEST(GuessScore, SplitsTheFullListAsTheEstimateDoes) {
    ScriptedPlayer player;
    BuildCandidates(State.Candidates);
    // The thirteen sizes add up to 4529, not to the 4536 numbers in the list, so they must not be
    // read as a complete partition. Sorted, they run 4, 24, 32, 48, 56, 145, 180 and so on. The
    // seventh of thirteen is 180, which is the score checked below.
    const ClassSizes sizes = ClassSizesOf(1023);
    const std::vector<std::int16_t> expected = {360, 480, 180, 24, 1416, 582, 48, 967, 235, 32, 145, 56, 4};
    EXPECT_EQ(std::vector<std::int16_t>(sizes.begin(), sizes.end()), expected);
    EXPECT_EQ(GuessScore(1023), 180);
}

TEST(GuessScore, AgreesWithThirteenWalksOfTheList) {
    ScriptedPlayer player;
    BuildCandidates(State.Candidates);
    // The table is built once from the finished list and then asked about several guesses, while
    // the literal version walks the list again for each guess. Equal sizes show that the shortcut
    // loses nothing.
    const ScoringTable table(State.Candidates);
    for (std::int16_t g : {1023, 1234, 5012, 9876, 9870, 4567, 1098, 8901})
        EXPECT_EQ(table.ClassSizesOf(g), Literal::ClassSizesOf(State.Candidates, g)) << "guess " << g;
}

TEST(GuessScore, AgreesWithThirteenWalksOnRandomLists) {
    ScriptedPlayer player;
    const std::uint64_t seed = TestSeed(271828);
    // Seeding comes after the player is built, since its constructor can take a seed of its own.
    // The seed is printed on failure so that the same lists can be drawn again.
    RandSeed(seed);
    for (int iteration = 0; iteration < 12; ++iteration) {
        CandidateList all;
        BuildCandidates(all);
        ClearCandidates(State.Candidates);
        // The density changes with each iteration, so both longer and shorter lists are tried.
        // Keeping one in 10 leaves about 450 of the 4536 numbers.
        const int keepOneIn = 10 + Random(60);
        for (const std::int16_t v : all)
            if (Random(keepOneIn) == 0) AppendCandidate(v, State.Candidates);
        // A random draw may leave nothing, and an empty list has no guesses to compare.
        if (State.Candidates.Empty()) continue;
        // The table describes the list as it was when built, so each new list needs a new one.
        const ScoringTable table(State.Candidates);
        for (const std::int16_t v : State.Candidates)
            ASSERT_EQ(table.ClassSizesOf(v), Literal::ClassSizesOf(State.Candidates, v))
                << "seed " << seed << ", iteration " << iteration << ", guess " << v;
    }
}

struct MedianCase {
    const char* name;
    std::vector<std::int16_t> nonZero;
    std::int16_t median;
};

void PrintTo(const MedianCase& c, std::ostream* os) { *os << c.name; }

struct MedianClassSizeOf : ::testing::TestWithParam<MedianCase> {};

TEST_P(MedianClassSizeOf, IsTheMiddleOfTheNonEmptyClasses) {
    ClassSizes sizes;
    std::size_t k = 13;
    // The class sizes are indexed from 1 to 13 and filled from the top down: {9, 1, 2} goes to 13,
    // 12 and 11. The remaining entries keep their initial zeros, which must not count towards the
    // median.
    for (auto size : GetParam().nonZero) sizes[k--] = size; // zeros first, in any order
    EXPECT_EQ(MedianClassSize(sizes), GetParam().median);
}

// With an even number of classes the two middle sizes are averaged and the fraction dropped: 6 and
// 3 give 4.5 and so 4, 7 and 4 give 5.5 and so 5. If no class has a member the result is 7238,
// higher than any class size a list of 4536 can give.
INSTANTIATE_TEST_SUITE_P(Examples, MedianClassSizeOf,
                         ::testing::Values(MedianCase{"all_empty", {}, 7238}, MedianCase{"one_class", {5}, 5},
                                           MedianCase{"two_classes", {6, 3}, 4}, MedianCase{"three_classes", {9, 1, 2}, 2},
                                           MedianCase{"two_classes_mean_truncated", {7, 4}, 5},
                                           MedianCase{"thirteen_classes", {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TwoCandidates {
    std::int16_t a, b, score;
};

void PrintTo(const TwoCandidates& c, std::ostream* os) { *os << c.a << " and " << c.b; }

struct DeepThoughtWithTwoLeft : ::testing::TestWithParam<TwoCandidates> {};

TEST_P(DeepThoughtWithTwoLeft, ScoresBothAlikeAndPicksEitherOne) {
    const auto [a, b, score] = GetParam();
    std::set<std::int16_t> picked;
    // Each seed gets a fresh player and list. With even chances, one of the two numbers would stay
    // unpicked over 40 seeds about twice in 2^40 runs, and fixed seeds make the outcome
    // repeatable.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        ScriptedPlayer player(seed);
        SetCandidates({a, b});
        EXPECT_EQ(GuessScore(a), score);
        EXPECT_EQ(GuessScore(b), score);
        // Turn 3 leads straight to scoring. Turn 1 takes a random guess, and turn 2 may send a
        // probe.
        State.TurnNumber = 3;
        picked.insert(DeepThoughtGuess());
    }
    EXPECT_EQ(picked, (std::set<std::int16_t>{a, b})) << "ties must be broken at random";
}

// 1234 and 1243 share all four digits, and neither the other number nor the guess itself falls in
// a counted class, so the median of nothing gives 7238. Between 1234 and 1235, with 3 bulls, one
// class holds one number and the score is 1.
INSTANTIATE_TEST_SUITE_P(Pairs, DeepThoughtWithTwoLeft,
                         ::testing::Values(TwoCandidates{1234, 1243, 7238}, TwoCandidates{1234, 1235, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.a) + "_and_" + std::to_string(info.param.b);
                         });

TEST(DeepThought, ReturnsTheOnlyCandidateLeft) {
    ScriptedPlayer player;
    SetCandidates({5071});
    // The lone candidate gets the high score of an empty split. It must still be returned, so the
    // search for the lowest score may not treat 7238 as "no candidate".
    EXPECT_EQ(GuessScore(5071), 7238);
    State.TurnNumber = 4;
    EXPECT_EQ(DeepThoughtGuess(), 5071);
}

// The 462 candidates of turn 3 after 1023 was answered 0 Bulls 1 Hits and
// the probe 4567 0 Bulls 2 Hits.
struct TurnThreeAfterProbe : AfterFirstGuess {
    TurnThreeAfterProbe() {
        // The base constructor has already set 1023 as the guess, so this pass leaves the 1320
        // numbers with one hit. The guess then has to change to 4567 before the second pass
        // narrows them to 462.
        ExactFilter(1, 0);
        State.ComputerGuess = ParseNumber("4567");
        ExactFilter(2, 0);
        // Drops the captions of the two elimination passes, so the tests see those of the scoring
        // pass alone.
        player.label3Captions.clear();
        State.TurnNumber = 3;
    }
};

TEST_F(TurnThreeAfterProbe, ScoringPassShowsProgressEveryTenCandidates) {
    ASSERT_EQ(CountCandidates(State.Candidates), 462);
    std::vector<PassLook> looks;
    // The pass's start and its 46 updates: the player sees "Thinking" at
    // each of them.
    for (long call = 1; call <= 47; ++call) player.AtProcessMessages(call, [&] { looks.push_back(LookAt(player)); });
    const std::int16_t guess = DeepThoughtGuess();
    ASSERT_EQ(looks.size(), 47u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i].thinking, "Thinking") << "window messages processed " << i + 1 << " times";
        EXPECT_TRUE(looks[i].shown) << "window messages processed " << i + 1 << " times";
    }
    EXPECT_TRUE(ContainsCandidate(State.Candidates, guess));
    // Entry i belongs to candidate i * 10: 10 / 462 is 2.2%, 450 is 97.4%, and 460 is 99.6% and
    // rounds to 100.
    const auto& c = player.label3Captions;
    ASSERT_EQ(c.size(), 47u) << "\"0%\" and one update per 10 of 462 candidates";
    EXPECT_EQ(c[0], "0%");
    EXPECT_EQ(c[1], "2%");
    EXPECT_EQ(c[2], "4%");
    EXPECT_EQ(c[45], "97%");
    EXPECT_EQ(c[46], "100%") << "at the 460th; the last two bring no update";
    EXPECT_FALSE(player.label2.visible);
    EXPECT_FALSE(player.label3.visible);
}

TEST_F(TurnThreeAfterProbe, PicksOnlyAmongTheLowestScored) {
    // The scores come in list order, the same order as Values below, so one index serves both.
    const std::vector<std::int16_t> scores = Literal::PassScores(State.Candidates);
    const std::int16_t lowest = *std::min_element(scores.begin(), scores.end());
    const std::vector<std::int16_t> values = Values(State.Candidates);
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(GuessScore(values[i]), scores[i]) << "candidate " << values[i];
    std::set<std::int16_t> best;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (scores[i] == lowest) best.insert(values[i]);
    // Scoring leaves the list and the turn as they were, so repeated calls choose again from the
    // same set of best numbers.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(best.count(DeepThoughtGuess()));
}

TEST(DeepThought, HalfPercentsRoundToEven) {
    ScriptedPlayer player;
    CandidateList all;
    BuildCandidates(all);
    auto it = all.begin();
    // With exactly 400 candidates each step of 10 adds 2.5%, so every second update is a tie. That
    // gives 40 updates after the opening "0%".
    for (int i = 0; i < 400; ++i) AppendCandidate(*it++, State.Candidates);
    State.TurnNumber = 5;
    DeepThoughtGuess();
    const auto& c = player.label3Captions;
    ASSERT_EQ(c.size(), 41u);
    EXPECT_EQ(c[1], "2%") << "2.5% at the 10th of 400";
    EXPECT_EQ(c[3], "8%") << "7.5% at the 30th";
    EXPECT_EQ(c[5], "12%") << "12.5% at the 50th";
    EXPECT_EQ(c[23], "58%") << "57.5% at the 230th";
    EXPECT_EQ(c[40], "100%");
}

TEST(DeepThought, FirstTurnRemembersItsRandomGuessAndClearsThePoorAnswer) {
    ScriptedPlayer player;
    BuildCandidates(State.Candidates);
    State.TurnNumber = 1;
    // Set beforehand so that the clearing can be seen. A flag left over from an earlier game would
    // otherwise make turn 2 probe without reason.
    State.PoorFirstAnswer = true;
    const std::int16_t guess = DeepThoughtGuess();
    EXPECT_EQ(State.FirstComputerGuess, guess);
    EXPECT_FALSE(State.PoorFirstAnswer);
    EXPECT_TRUE(player.label3Captions.empty()) << "the first guess costs no scoring pass";
}

TEST(DeepThought, SecondTurnWithoutAPoorAnswerScores) {
    ScriptedPlayer player;
    SetCandidates({1234, 1235, 1243});
    State.TurnNumber = 2;
    State.PoorFirstAnswer = false;
    DeepThoughtGuess();
    // Three candidates are too few for an update at the 10th, so the lone "0%" is the sign that a
    // scoring pass ran. A probe would leave no caption at all.
    EXPECT_EQ(player.label3Captions, std::vector<std::string>{"0%"});
}

struct ProbeCase {
    std::int16_t firstGuess;
    std::size_t setSize;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << "first guess " << c.firstGuess; }

struct ProbeAfterPoorFirstAnswer : ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeAfterPoorFirstAnswer, IsAnyNumberSharingNoDigitWithTheFirstGuess) {
    const auto [first, setSize] = GetParam();
    const std::uint64_t seed = TestSeed(31415);
    ScriptedPlayer player(seed);
    SetCandidates({first}); // the probe does not look at the list
    State.TurnNumber = 2;
    State.PoorFirstAnswer = true;
    State.FirstComputerGuess = first;
    const NumberRecord firstRecord = ParseNumber(std::to_string(first));
    std::set<std::int16_t> seen;
    // The flag has to survive each turn 2 call. If a draw cleared it, the next one would score the
    // list and return the first guess itself. With equal chances, 8000 draws leave a given one of
    // 360 numbers unseen with a probability of about e^-22.
    for (int draw = 0; draw < 8000; ++draw) {
        const std::int16_t probe = DeepThoughtGuess();
        const NumberRecord p = ParseNumber(std::to_string(probe));
        ASSERT_TRUE(probe >= 1023 && probe <= 9876 && HasDistinctDigits(probe)) << probe << ", draw " << draw;
        ASSERT_EQ(CountHits(p, firstRecord) + CountBulls(p, firstRecord), 0) << probe << ", draw " << draw;
        seen.insert(probe);
    }
    EXPECT_EQ(seen.size(), setSize) << "every disjoint number can be the probe";
    EXPECT_TRUE(player.label3Captions.empty()) << "the probe costs no scoring pass";
}

// Without 0, 1, 2 and 3 there are 6 * 5 * 4 * 3 = 360 numbers. Without 4, 5, 6 and 7 the 0 remains
// but cannot lead, which leaves 5 * 5 * 4 * 3 = 300.
INSTANTIATE_TEST_SUITE_P(FirstGuesses, ProbeAfterPoorFirstAnswer,
                         ::testing::Values(ProbeCase{1023, 360}, ProbeCase{4567, 300}),
                         [](const auto& info) { return "first_guess_" + std::to_string(info.param.firstGuess); });

TEST_F(TurnThreeAfterProbe, QuitWhileThinkingStopsBeforeTheNextProgressUpdate) {
    player.AtProcessMessages(1, [] { State.QuitRequested = true; }); // the pass's first look at the window
    const long before = player.processCalls;
    DeepThoughtGuess();
    EXPECT_EQ(player.label3Captions, std::vector<std::string>{"0%"}) << "no candidate after the first was scored";
    // One call means that the pass ended before its 10th candidate, where the window messages
    // would have been processed again.
    EXPECT_EQ(player.processCalls, before + 1);
    EXPECT_TRUE(player.label2.visible) << "a stopped pass leaves its labels shown";
}

} // namespace
