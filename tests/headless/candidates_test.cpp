// The candidate list: the computer's idea of what the player's number may
// still be. A wrong count or a lost node here makes the computer guess
// numbers already ruled out, or cry "Liar" at an honest player.
#include "TestHelpers.h"
#include "CandidateList.h"
#include "NumberRecord.h"
#include "Random.h"
#include "TestSeed.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Appends the values in the order given, unsorted and with duplicates kept, so a test can set up
// lists that BuildCandidates would not produce.
CandidateList ListOf(std::initializer_list<std::int16_t> values) {
    CandidateList list;
    for (auto v : values) AppendCandidate(v, list);
    return list;
}

// --- Build ------------------------------------------------------------------

TEST(BuildCandidates, HoldsEveryValidNumberOnceInAscendingOrder) {
    // The node count is read before the list exists and only the difference is checked, so nodes
    // alive elsewhere do not disturb the result.
    const long before = LiveCandidateNodes();
    CandidateList list;
    BuildCandidates(list);

    // 9 * 9 * 8 * 7 = 4536: the first digit is 1 to 9, the second may be 0 but not the first
    // digit, and each later place has one choice fewer.
    EXPECT_EQ(CountCandidates(list), 4536);
    EXPECT_EQ(LiveCandidateNodes() - before, 4536);
    const auto values = Values(list);
    // An ASSERT, because the next checks take three elements from each end and would run outside a
    // shorter vector.
    ASSERT_EQ(values.size(), 4536u);
    EXPECT_EQ((std::vector<std::int16_t>(values.begin(), values.begin() + 3)), (std::vector<std::int16_t>{1023, 1024, 1025}));
    EXPECT_EQ((std::vector<std::int16_t>(values.end() - 3, values.end())), (std::vector<std::int16_t>{9874, 9875, 9876}));
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_TRUE(HasDistinctDigits(values[i])) << values[i];
        if (i > 0) {
            // Strictly less rules out duplicates as well as disorder. Together with the count, the
            // distinct digits and the two ends, this leaves no room for a missing number.
            ASSERT_LT(values[i - 1], values[i]) << "at position " << i;
        }
    }
    EXPECT_TRUE(ContainsCandidate(list, 1098));
    // The first three repeat a digit; 9877 does too and lies just past the largest valid number.
    for (std::int16_t absent : {1000, 1022, 1100, 9877}) EXPECT_FALSE(ContainsCandidate(list, absent)) << absent;
}

TEST(BuildCandidates, RebuildingReleasesTheOldNodes) {
    const long before = LiveCandidateNodes();
    // The baseline is older than these two nodes, so they count as well: if both rebuilds kept the
    // old nodes, the difference would be 2 + 4536 + 4536 = 9074.
    CandidateList list = ListOf({5012, 3467});
    BuildCandidates(list);
    BuildCandidates(list);
    EXPECT_EQ(CountCandidates(list), 4536);
    EXPECT_EQ(LiveCandidateNodes() - before, 4536) << "a rebuild kept nodes of the list before it";
    EXPECT_EQ(Values(list).front(), 1023);
}

TEST(BuildCandidates, AListGoingOutOfScopeReleasesEveryNode) {
    const long before = LiveCandidateNodes();
    {
        // The inner block makes the destructor run before the count is read again.
        CandidateList list;
        BuildCandidates(list);
    }
    EXPECT_EQ(LiveCandidateNodes(), before);
}

// --- Append -----------------------------------------------------------------

TEST(AppendCandidate, AddsBehindTheLastNode) {
    CandidateList list;
    AppendCandidate(5012, list);
    EXPECT_EQ(Values(list), (std::vector<std::int16_t>{5012}));
    // A smaller value after a larger one shows that appending does not sort.
    AppendCandidate(1023, list);
    EXPECT_EQ(Values(list), (std::vector<std::int16_t>{5012, 1023}));
    AppendCandidate(9876, list);
    EXPECT_EQ(Values(list), (std::vector<std::int16_t>{5012, 1023, 9876}));
    EXPECT_EQ(CountCandidates(list), 3);
}

// --- Remove -----------------------------------------------------------------

struct RemoveCase {
    // Names the case in failure output and, with spaces turned into underscores, in the test name,
    // so it must be unique in the table.
    const char* what;
    std::vector<std::int16_t> before;
    std::int16_t value;
    // The values expected in list order; its size is also the expected count and the expected
    // number of live nodes.
    std::vector<std::int16_t> after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RemoveCase; without it a failing case is printed as raw bytes.
void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.what; }

class RemoveCandidateTable : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveCandidateTable, UnlinksOnlyThatNodeAndKeepsTheOrder) {
    const RemoveCase& c = GetParam();
    const long before = LiveCandidateNodes();
    CandidateList list;
    for (auto v : c.before) AppendCandidate(v, list);

    RemoveCandidate(list, c.value);

    EXPECT_EQ(Values(list), c.after);
    EXPECT_EQ(CountCandidates(list), static_cast<std::int16_t>(c.after.size()));
    // For "middle", three nodes are appended and one removed, so the difference must be 2; a node
    // unlinked but not freed would leave 3.
    EXPECT_EQ(LiveCandidateNodes() - before, static_cast<long>(c.after.size())) << "a removed node was not released";
    EXPECT_EQ(list.Empty(), c.after.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveCandidateTable,
    ::testing::Values(RemoveCase{"head", {1023, 5012, 9876}, 1023, {5012, 9876}},
                      RemoveCase{"middle", {1023, 5012, 9876}, 5012, {1023, 9876}},
                      RemoveCase{"last", {1023, 5012, 9876}, 9876, {1023, 5012}},
                      RemoveCase{"only", {5012}, 5012, {}},
                      RemoveCase{"first of two equal", {5012, 1023, 5012}, 5012, {1023, 5012}},
                      // Nobody removes what the list does not hold; if it happens, nothing changes.
                      RemoveCase{"absent", {1023, 5012, 9876}, 3467, {1023, 5012, 9876}},
                      RemoveCase{"from empty", {}, 5012, {}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names: "first of two
        // equal" becomes "first_of_two_equal".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(RemoveCandidate, RemovedValueIsNoLongerContained) {
    CandidateList list;
    BuildCandidates(list);
    RemoveCandidate(list, 1098);
    EXPECT_FALSE(ContainsCandidate(list, 1098));
    EXPECT_EQ(CountCandidates(list), 4535);
    // 1097 stands directly before 1098, so it is the neighbour whose link the removal has to
    // change.
    EXPECT_TRUE(ContainsCandidate(list, 1097));
}

// --- Clear and Contains -----------------------------------------------------

TEST(ClearCandidates, LeavesAnEmptyListAndReleasesEverything) {
    const long before = LiveCandidateNodes();
    CandidateList empty;
    ClearCandidates(empty);
    EXPECT_TRUE(empty.Empty());

    CandidateList list;
    BuildCandidates(list);
    ClearCandidates(list);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(CountCandidates(list), 0);
    EXPECT_FALSE(ContainsCandidate(list, 1023));
    // Must be read before the append below, which adds a live node again.
    EXPECT_EQ(LiveCandidateNodes(), before);

    AppendCandidate(5012, list); // a cleared list is usable again
    EXPECT_EQ(Values(list), (std::vector<std::int16_t>{5012}));
}

TEST(ContainsCandidate, EmptyListHoldsNothing) {
    CandidateList list;
    EXPECT_FALSE(ContainsCandidate(list, 1023));
    // 0 is also what PickRandomCandidate returns for an empty list, so it must not pass for a
    // candidate.
    EXPECT_FALSE(ContainsCandidate(list, 0));
}

// --- PickRandomCandidate ----------------------------------------------------

TEST(PickRandomCandidate, EmptyListGivesZeroAndLeavesTheGeneratorAlone) {
    RandSeed(7);
    // Records the first draw after seeding with 7. The same seed is set again below, so a draw
    // made by the pick would shift the sequence and the later Random call would give another
    // value.
    const int expected = Random(1000000);
    RandSeed(7);
    CandidateList list;
    EXPECT_EQ(PickRandomCandidate(list), 0);
    EXPECT_EQ(Random(1000000), expected) << "picking from an empty list drew from the generator";
}

TEST(PickRandomCandidate, OneNodeListAlwaysGivesThatNode) {
    RandSeed(TestSeed(11));
    const CandidateList list = ListOf({5012});
    for (int i = 0; i < 50; ++i) ASSERT_EQ(PickRandomCandidate(list), 5012) << "pick " << i;
}

TEST(PickRandomCandidate, EveryNodeCanComeOut) {
    const std::uint64_t seed = TestSeed(100);
    RandSeed(seed);
    CandidateList list;
    // The list takes values that are not valid game numbers; here each value equals its 1-based
    // position, so a missing one tells which node was never picked.
    for (std::int16_t v = 1; v <= 100; ++v) AppendCandidate(v, list);
    std::set<std::int16_t> seen;
    // With even odds all 100 show after about 520 picks on average; the chance that 5000 picks
    // miss one is below 1 in 10^19.
    for (int pick = 1; pick <= 5000 && seen.size() < 100; ++pick) seen.insert(PickRandomCandidate(list));
    EXPECT_EQ(seen.size(), 100u) << "seed " << seed;
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
}

TEST(PickRandomCandidate, BothEndsOfTheFullListCanComeOut) {
    const std::uint64_t seed = TestSeed(4536);
    RandSeed(seed);
    CandidateList list;
    BuildCandidates(list);
    bool first = false, last = false;
    // Counted for the failure messages and to end the loop if one end can never come out; with
    // even odds, 100000 picks miss a given end about once in 4 billion runs.
    int picks = 0;
    // Each end has odds 1/4536 per pick; both show within about 7000 picks.
    while (!(first && last) && picks < 100000) {
        const std::int16_t v = PickRandomCandidate(list);
        ++picks;
        ASSERT_TRUE(v >= 1023 && v <= 9876 && HasDistinctDigits(v)) << v << " at pick " << picks << ", seed " << seed;
        first |= v == 1023;
        last |= v == 9876;
    }
    EXPECT_TRUE(first) << "the head (k = 0) never came out in " << picks << " picks, seed " << seed;
    EXPECT_TRUE(last) << "the last node (k = 4535) never came out in " << picks << " picks, seed " << seed;
    EXPECT_EQ(CountCandidates(list), 4536) << "picking changed the list";
}

} // namespace
