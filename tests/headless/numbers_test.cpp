// Number records and the rating rules: what the player reads after each
// guess, and the estimate that the strongest computer plays by.
#include "NumberRecord.h"
#include "Random.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

using Digits = std::array<std::int16_t, 4>;

// Moves the digits from positions 1 to 4 into a std::array, which GoogleTest can compare and
// print. The first digit of the number comes first.
Digits AsArray(const OneBased<std::int16_t, 4>& d) { return {d[1], d[2], d[3], d[4]}; }

// Goes through the decimal text, so the value must have four digits of its own; there is no
// padding with leading zeros.
NumberRecord Rec(std::int16_t value) { return ParseNumber(std::to_string(value)); }

// --- The worked table of the rules ------------------------------------------

struct RatingCase {
    std::int16_t number, guess;
    std::int16_t bulls, hits, estimate;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.number << " vs " << c.guess; }

class RatingTable : public ::testing::TestWithParam<RatingCase> {};

// Hits are counted in two ways, from the records and from the plain values, and both must agree.
// In this table the estimate equals the number of zeros in the difference written with four
// digits. Swapping the numbers only changes the sign of the difference, so the estimate stays the
// same.
TEST_P(RatingTable, ScoreAndEstimateAreTheSameInEitherOrder) {
    const RatingCase& c = GetParam();
    const NumberRecord number = Rec(c.number), guess = Rec(c.guess);

    EXPECT_EQ(CountBulls(guess, number), c.bulls);
    EXPECT_EQ(CountBulls(number, guess), c.bulls);
    EXPECT_EQ(CountHits(guess, number), c.hits);
    EXPECT_EQ(CountHits(number, guess), c.hits);
    EXPECT_EQ(CountValueHits(c.guess, c.number), c.hits);
    EXPECT_EQ(CountValueHits(c.number, c.guess), c.hits);
    EXPECT_EQ(EstimateBulls(c.number, c.guess), c.estimate) << "difference " << c.guess - c.number;
    EXPECT_EQ(EstimateBulls(c.guess, c.number), c.estimate) << "difference " << c.number - c.guess;
}

// For 1234 and 1325 the 1 is a Bull, 2 and 3 are Hits, and the difference 91, written 0091, gives
// an estimate of 2. The estimate can miss the true Bulls either way: 5012 and 4987 share no digit
// but differ by 0025, which gives 2, while 1025 and 5024 have two Bulls but differ by 3999, which
// gives 0.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RatingTable,
                         ::testing::Values(RatingCase{1234, 1325, 1, 2, 2}, RatingCase{1239, 1245, 2, 0, 3},
                                           RatingCase{1234, 1239, 3, 0, 3}, RatingCase{1023, 3012, 1, 3, 0},
                                           RatingCase{1025, 5024, 2, 1, 0}, RatingCase{5012, 4987, 0, 0, 2},
                                           RatingCase{1234, 4321, 0, 4, 1}, RatingCase{1234, 1234, 4, 0, 4},
                                           // the extremes: 8853 has no zero digit
                                           RatingCase{9876, 1023, 0, 0, 0}, RatingCase{1023, 1023, 4, 0, 4},
                                           // the solo game's example against 1052
                                           RatingCase{1052, 5012, 2, 2, 1}, RatingCase{1052, 3467, 0, 0, 0}),
                         [](const auto& info) {
                             // The name is built from both numbers because GoogleTest requires a
                             // unique name for each case; a pair listed twice would clash.
                             return std::to_string(info.param.guess) + "_against_" + std::to_string(info.param.number);
                         });

// --- ParseNumber and the digit rule -----------------------------------------

TEST(ParseNumber, KeepsTheTextAndFillsValueAndDigits) {
    struct Case {
        const char* text;
        std::int16_t value;
        Digits digits;
    };
    // The cases put a zero second, nowhere and last, the places where a digit could get lost in
    // the conversion.
    for (const Case& c : {Case{"1023", 1023, {1, 0, 2, 3}}, Case{"9876", 9876, {9, 8, 7, 6}},
                          Case{"5012", 5012, {5, 0, 1, 2}}, Case{"4590", 4590, {4, 5, 9, 0}}}) {
        const NumberRecord r = ParseNumber(c.text);
        EXPECT_EQ(r.Text, c.text);
        EXPECT_EQ(r.Value, c.value) << c.text;
        EXPECT_EQ(AsArray(r.Digits), c.digits) << c.text;
    }
}

// The estimate and the distinct-digit test both lean on truncating division:
// a negative value has the digits of its magnitude, each negated.
TEST(DigitRule, NegativeValuesGiveNegatedDigitsOfTheMagnitude) {
    EXPECT_EQ(AsArray(DigitsOf(-1234)), (Digits{-1, -2, -3, -4}));
    // -8853 is 1023 - 9876, the lowest difference two valid numbers can have.
    EXPECT_EQ(AsArray(DigitsOf(-8853)), (Digits{-8, -8, -5, -3}));
    // The leading places are plain zeros, so a difference of -6 has as many zeros as one of 6.
    // That is why 1239 and 1245 get an estimate of 3 in either order.
    EXPECT_EQ(AsArray(DigitsOf(-6)), (Digits{0, 0, 0, -6}));
    EXPECT_TRUE(HasDistinctDigits(-1234));
    EXPECT_FALSE(HasDistinctDigits(-1223));
}

// --- HasDistinctDigits ------------------------------------------------------

TEST(HasDistinctDigits, RangeEdges) {
    EXPECT_TRUE(HasDistinctDigits(1023));
    EXPECT_TRUE(HasDistinctDigits(9876));
    EXPECT_FALSE(HasDistinctDigits(9877));
    // Every value here repeats a digit: 1000 to 1019 have a second 0 or 1 in the third place, and
    // 1020, 1021 and 1022 repeat 0, 1 and 2.
    for (std::int16_t v = 1000; v <= 1022; ++v) EXPECT_FALSE(HasDistinctDigits(v)) << v;
}

TEST(HasDistinctDigits, AgreesWithTheDecimalTextForEveryFourDigitValue) {
    int valid = 0;
    for (std::int16_t v = 1000; v <= 9999; ++v) {
        const std::string text = std::to_string(v);
        // A set keeps one copy of each character, so four entries mean four different digits. This
        // check works on the text and shares no arithmetic with the function under test.
        const bool distinct = std::set<char>(text.begin(), text.end()).size() == 4;
        ASSERT_EQ(HasDistinctDigits(v), distinct) << v;
        valid += distinct;
    }
    // Nine choices for the first digit, which cannot be 0, then nine, eight and seven for the
    // others: 9 * 9 * 8 * 7 = 4536.
    EXPECT_EQ(valid, 4536);
}

// --- MakeSecretNumber -------------------------------------------------------

TEST(MakeSecretNumber, EveryDrawIsAValidRecordAndEveryNumberCanBeDrawn) {
    const std::uint64_t seed = TestSeed(1052);
    RandSeed(seed);
    std::set<std::int16_t> seen;
    bool secondDigitZero = false, fourthDigitZero = false;
    for (int draw = 1; draw <= 100000; ++draw) {
        const NumberRecord r = MakeSecretNumber();
        // ASSERT ends the test at the first bad draw instead of reporting up to 100000 of them,
        // and the seed in the message lets the run be repeated.
        ASSERT_GE(r.Value, 1023) << "draw " << draw << ", seed " << seed;
        ASSERT_LE(r.Value, 9876) << "draw " << draw << ", seed " << seed;
        ASSERT_TRUE(HasDistinctDigits(r.Value)) << r.Value << " at draw " << draw << ", seed " << seed;
        ASSERT_EQ(r.Text, std::to_string(r.Value)) << "draw " << draw << ", seed " << seed;
        ASSERT_EQ(r.Digits, DigitsOf(r.Value)) << r.Value << " at draw " << draw << ", seed " << seed;
        // Zero is allowed everywhere but in the first place. These flags show that draws do put it
        // second and last.
        secondDigitZero |= r.Digits[2] == 0;
        fourthDigitZero |= r.Digits[4] == 0;
        seen.insert(r.Value);
    }
    EXPECT_TRUE(seen.count(1023)) << "seed " << seed;
    EXPECT_TRUE(seen.count(9876)) << "seed " << seed;
    EXPECT_TRUE(secondDigitZero && fourthDigitZero) << "seed " << seed;
    // 100000 uniform draws miss one of 4536 numbers with odds of about 1e-6.
    EXPECT_EQ(seen.size(), 4536u) << "seed " << seed;
}

// --- The rules over many pairs ----------------------------------------------

TEST(Rating, RulesHoldForRandomPairsOfValidNumbers) {
    const std::uint64_t seed = TestSeed(5012);
    RandSeed(seed);
    for (int i = 1; i <= 50000; ++i) {
        // The two numbers are drawn independently and may be equal. With 4536 possible numbers,
        // about 11 of the 50000 pairs are, so the check for an estimate of 4 meets both outcomes.
        const NumberRecord a = MakeSecretNumber(), b = MakeSecretNumber();
        const auto bulls = CountBulls(a, b), hits = CountHits(a, b);
        const auto estimate = EstimateBulls(a.Value, b.Value);
        SCOPED_TRACE(a.Text + " vs " + b.Text + ", pair " + std::to_string(i) + ", seed " + std::to_string(seed));
        ASSERT_EQ(CountBulls(b, a), bulls);
        ASSERT_EQ(CountHits(b, a), hits);
        ASSERT_EQ(CountValueHits(a.Value, b.Value), hits);
        ASSERT_EQ(CountValueHits(b.Value, a.Value), hits);
        ASSERT_EQ(EstimateBulls(b.Value, a.Value), estimate);
        ASSERT_LE(bulls + hits, 4);
        // With three digits in place, the fourth digit of one number could only match the fourth
        // of the other, and that would be a Bull, not a Hit.
        ASSERT_FALSE(bulls == 3 && hits == 1);
        ASSERT_EQ(estimate == 4, a.Value == b.Value);
        // Three Bulls mean the numbers differ in one place, so the difference has a single nonzero
        // digit: 1734 - 1234 = 0500, three zeros. The reverse does not hold, as 1239 and 1245 show
        // with two Bulls and an estimate of 3.
        if (bulls == 3) {
            ASSERT_EQ(estimate, 3);
        }
    }
}

// A digit in its own place counts as a Bull and must not be counted again as a Hit, or equal
// numbers would score four of each.
TEST(Rating, ANumberAgainstItselfIsFourBullsAndNoHits) {
    for (std::int16_t v : {1023, 5012, 9876}) {
        EXPECT_EQ(CountBulls(Rec(v), Rec(v)), 4) << v;
        EXPECT_EQ(CountHits(Rec(v), Rec(v)), 0) << v;
        EXPECT_EQ(CountValueHits(v, v), 0) << v;
        EXPECT_EQ(EstimateBulls(v, v), 4) << v;
    }
}

} // namespace
