// Program state: the start-up values, the statistics reset, the turn caption,
// the 6-byte real that holds the average number of turns, and how that
// average is written in the statistics box.
#include "TestHelpers.h"
#include "Catalogue.h"
#include "FloatFormat.h"
#include "ProgramState.h"
#include "Random.h"
#include "Real48.h"
#include "ScriptedPlayer.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// --- Start-up and reset -----------------------------------------------------

TEST(InitProgramState, SetsTheStartUpValues) {
    // Every variable that start-up sets is first spoiled, so an omission shows.
    State = ProgramState{};
    State.QuitRequested = State.WaitingForPlayer = true;
    State.StartOrder = 0;
    State.OpponentEnabled = false;
    State.ComputerType = 2;
    State.AnalyzeEnabled = State.PlayerStartedMatch = true;
    State.TurnNumber = 17;
    State.GameAborted = State.GameInProgress = State.ComputerSolved = State.PlayerSolved = true;
    State.ComputerTurnPending = State.PlayerTurnPending = true;
    State.GuessDigitIndex[1] = State.GuessDigitIndex[4] = 3;
    State.WinCount = State.LossCount = State.TieCount = 5;
    State.AverageTurns = Real48::FromLongDouble(6.5L);
    State.TurnCaption = Text(Msg::TurnNumber, {"17"});

    InitProgramState();

    EXPECT_FALSE(State.QuitRequested);
    EXPECT_FALSE(State.WaitingForPlayer);
    EXPECT_EQ(State.StartOrder, 3);
    EXPECT_TRUE(State.OpponentEnabled);
    EXPECT_EQ(State.ComputerType, 1);
    EXPECT_FALSE(State.AnalyzeEnabled);
    EXPECT_FALSE(State.PlayerStartedMatch);
    EXPECT_EQ(State.TurnNumber, 1);
    EXPECT_FALSE(State.GameAborted);
    EXPECT_FALSE(State.GameInProgress);
    EXPECT_FALSE(State.ComputerSolved);
    EXPECT_FALSE(State.PlayerSolved);
    EXPECT_FALSE(State.ComputerTurnPending);
    EXPECT_FALSE(State.PlayerTurnPending);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(State.GuessDigitIndex[i], -1) << "row " << i;
    EXPECT_EQ(State.WinCount, 0);
    EXPECT_EQ(State.LossCount, 0);
    EXPECT_EQ(State.TieCount, 0);
    EXPECT_EQ(State.AverageTurns.ToLongDouble(), 0.0L);
    EXPECT_EQ(English(State.TurnCaption), "Turn Number:1");
    State = ProgramState{};
}

TEST(InitProgramState, LeavesTheNumbersAndTheListEmpty) {
    State = ProgramState{};
    InitProgramState();
    EXPECT_EQ(State.SecretNumber, NumberRecord{});
    EXPECT_EQ(State.PlayerGuess.Text, "");
    EXPECT_EQ(State.ComputerGuess.Value, 0);
    EXPECT_TRUE(State.Candidates.Empty());
    EXPECT_FALSE(State.GuessEntered);
}

TEST(InitProgramState, ProcessesPendingWindowMessagesOnce) {
    ScriptedPlayer player; // runs InitProgramState with itself installed
    EXPECT_EQ(player.processCalls, 1);
    EXPECT_TRUE(player.messages.empty());
}

TEST(ResetStatistics, ZeroesTheStatisticsAndNothingElse) {
    ScriptedPlayer player;
    State.StartOrder = 1;
    State.OpponentEnabled = false;
    State.ComputerType = 2;
    State.AnalyzeEnabled = true;
    State.GameInProgress = State.PlayerSolved = State.ComputerTurnPending = true;
    State.TurnNumber = 42;
    SetTurnCaption();
    State.WinCount = 3;
    State.LossCount = 4;
    State.TieCount = 5;
    State.AverageTurns = Real48::FromLongDouble(17.0L / 3);

    ResetStatistics();

    EXPECT_EQ(State.WinCount, 0);
    EXPECT_EQ(State.LossCount, 0);
    EXPECT_EQ(State.TieCount, 0);
    EXPECT_EQ(Hex(State.AverageTurns), "00 00 00 00 00 00");
    EXPECT_EQ(FormatGeneral15(State.AverageTurns.ToLongDouble(), "."), "0");
    EXPECT_EQ(State.StartOrder, 1);
    EXPECT_FALSE(State.OpponentEnabled);
    EXPECT_EQ(State.ComputerType, 2);
    EXPECT_TRUE(State.AnalyzeEnabled);
    EXPECT_TRUE(State.GameInProgress);
    EXPECT_TRUE(State.PlayerSolved);
    EXPECT_TRUE(State.ComputerTurnPending);
    EXPECT_EQ(State.TurnNumber, 42);
    EXPECT_EQ(English(State.TurnCaption), "Turn Number:42");
}

// --- The turn caption -------------------------------------------------------

class TurnCaption : public ::testing::TestWithParam<std::pair<std::int16_t, const char*>> {};

// The caption shows the whole turn number; a long match must not read
// "Turn Number:10" from turn 100 to 109.
TEST_P(TurnCaption, ShowsTheWholeTurnNumber) {
    ScriptedPlayer player;
    State.TurnNumber = GetParam().first;
    SetTurnCaption();
    EXPECT_EQ(English(State.TurnCaption), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnCaption,
                         ::testing::Values(std::pair<std::int16_t, const char*>{0, "Turn Number:0"},
                                           std::pair<std::int16_t, const char*>{1, "Turn Number:1"},
                                           std::pair<std::int16_t, const char*>{99, "Turn Number:99"},
                                           std::pair<std::int16_t, const char*>{100, "Turn Number:100"},
                                           std::pair<std::int16_t, const char*>{109, "Turn Number:109"},
                                           std::pair<std::int16_t, const char*>{1000, "Turn Number:1000"},
                                           std::pair<std::int16_t, const char*>{32767, "Turn Number:32767"}),
                         [](const auto& info) { return "turn_" + std::to_string(info.param.first); });

// --- The 6-byte real --------------------------------------------------------

struct RealCase {
    const char* what;
    long double value;
    const char* bytes;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.what; }

class Real48Bytes : public ::testing::TestWithParam<RealCase> {};

TEST_P(Real48Bytes, StoresTheExpectedBytes) {
    EXPECT_EQ(Hex(Real48::FromLongDouble(GetParam().value)), GetParam().bytes);
}

constexpr long double kHalfUlpAboveOne = 1.0L + 0x1p-40L; // exactly between two 6-byte reals

INSTANTIATE_TEST_SUITE_P(
    Values, Real48Bytes,
    ::testing::Values(RealCase{"zero", 0.0L, "00 00 00 00 00 00"}, RealCase{"one", 1.0L, "81 00 00 00 00 00"},
                      RealCase{"minus_one", -1.0L, "81 00 00 00 00 80"}, RealCase{"five", 5.0L, "83 00 00 00 00 20"},
                      RealCase{"six_and_a_half", 6.5L, "83 00 00 00 00 50"},
                      RealCase{"one_third_rounded_up", 1.0L / 3, "7F AB AA AA AA 2A"},
                      RealCase{"seventeen_thirds_rounded_down", 17.0L / 3, "83 55 55 55 55 35"},
                      RealCase{"tie_goes_away_from_zero", kHalfUlpAboveOne, "81 01 00 00 00 00"},
                      RealCase{"negative_tie_goes_away_from_zero", -kHalfUlpAboveOne, "81 01 00 00 00 80"},
                      RealCase{"just_below_a_tie_goes_down", kHalfUlpAboveOne - 0x1p-60L, "81 00 00 00 00 00"},
                      RealCase{"rounding_carries_into_the_exponent", 2.0L - 0x1p-41L, "82 00 00 00 00 00"},
                      RealCase{"smallest_stored", 0x1p-128L, "01 00 00 00 00 00"},
                      RealCase{"biased_exponent_zero_underflows", 0x1.8p-129L, "00 00 00 00 00 00"},
                      RealCase{"far_below_underflows", 1e-60L, "00 00 00 00 00 00"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Real48, ExponentByteZeroReadsZeroWhateverTheRest) {
    EXPECT_EQ(Real48::FromBytes({0, 0, 0, 0, 0, 0}).ToLongDouble(), 0.0L);
    EXPECT_EQ(Real48::FromBytes({0, 0xFF, 0x12, 0, 0x55, 0x80}).ToLongDouble(), 0.0L);
    EXPECT_EQ(Real48{}.ToLongDouble(), 0.0L);
}

TEST(Real48, ReadsTheDocumentedValues) {
    EXPECT_EQ(Real48::FromBytes({0x81, 0, 0, 0, 0, 0}).ToLongDouble(), 1.0L);
    EXPECT_EQ(Real48::FromBytes({0x81, 0, 0, 0, 0, 0x80}).ToLongDouble(), -1.0L);
    EXPECT_EQ(Real48::FromBytes({0x83, 0, 0, 0, 0, 0x50}).ToLongDouble(), 6.5L);
    // 17/3 cut to 40 significant bits, about 5.666666666664.
    const long double stored = Real48::FromBytes({0x83, 0x55, 0x55, 0x55, 0x55, 0x35}).ToLongDouble();
    EXPECT_EQ(stored, std::ldexp(static_cast<long double>(0xB555555555), -37));
    EXPECT_NEAR(static_cast<double>(stored), 5.666666666664, 1e-12);
}

TEST(Real48, EveryStoredPatternSurvivesARoundTrip) {
    const std::uint64_t seed = TestSeed(48);
    RandSeed(seed);
    for (int i = 1; i <= 20000; ++i) {
        Real48::Bytes bytes;
        bytes[0] = static_cast<std::uint8_t>(1 + Random(255));
        for (int b = 1; b <= 5; ++b) bytes[b] = static_cast<std::uint8_t>(Random(256));
        const Real48 original = Real48::FromBytes(bytes);
        ASSERT_EQ(Hex(Real48::FromLongDouble(original.ToLongDouble())), Hex(original))
            << "iteration " << i << ", seed " << seed;
    }
}

// --- The general format with 15 significant digits -------------------------

struct FormatCase {
    const char* what;
    long double value;
    const char* separator;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.what; }

class General15 : public ::testing::TestWithParam<FormatCase> {};

TEST_P(General15, WritesTheStatisticsAverage) {
    EXPECT_EQ(FormatGeneral15(GetParam().value, GetParam().separator), GetParam().text);
}

long double Stored(long double v) { return Real48::FromLongDouble(v).ToLongDouble(); }

INSTANTIATE_TEST_SUITE_P(
    Values, General15,
    ::testing::Values(FormatCase{"zero_has_no_separator", 0.0L, ".", "0"},
                      FormatCase{"whole_number", 5.0L, ".", "5"},
                      FormatCase{"five_and_a_half", 5.5L, ".", "5.5"},
                      FormatCase{"regional_comma", 5.5L, ",", "5,5"},
                      FormatCase{"six_and_a_half", Stored(6.5L), ".", "6.5"},
                      FormatCase{"stored_seventeen_thirds", Stored(17.0L / 3), ".", "5.66666666666424"},
                      FormatCase{"stored_one_third", Stored(1.0L / 3), ".", "0.333333333333485"},
                      FormatCase{"stored_hundred_sevenths", Stored(100.0L / 7), ".", "14.2857142857101"},
                      FormatCase{"large_average_stays_plain", 32767.0L, ".", "32767"},
                      FormatCase{"smallest_plain", 0.0001L, ".", "0.0001"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
