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

// Gives the row index the guess rows use for a digit: '1' to '9' map to 0 to 8 and '0' comes last
// at 9, so '4' becomes 3. An index of -1 stands for a row with nothing chosen, which is why '1' at
// 0 is a real choice.
std::int16_t IndexOf(char digit) { return static_cast<std::int16_t>(digit == '0' ? 9 : digit - '1'); }

// GuessDigitIndex counts from 1 and the text from 0, hence text[pos - 1]. "4072" is stored as 3,
// 9, 6, 1. The text needs at least four characters, because the loop reads four without checking
// the length.
void Enter(const std::string& text) {
    State.GuessEntered = true; // what the Enter Guess button does
    for (std::size_t pos = 1; pos <= 4; ++pos) State.GuessDigitIndex[pos] = IndexOf(text[pos - 1]);
}

// A guess that is sure to miss the computer's number.
void Miss(ScriptedPlayer& player) {
    // The secret is compared inside the queued action, not when Miss is called, because the tests
    // queue their script before StartGame runs. 5678 shares no digit with 1234, so it misses in
    // the one case where 1234 would hit. Repeated misses in one match enter the same guess again.
    player.AtWait([] { Enter(State.SecretNumber.Text == "1234" ? "5678" : "1234"); });
}

// Labels as a match leaves them, whatever its result.
void ExpectWindowReset(const ScriptedPlayer& player) {
    // Holds after a won, lost, tied or aborted match alike. The turn number is checked twice, as
    // the caption on the window and as the counter in State, since either could be reset without
    // the other.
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

// Compares the totals in State, not a change since some earlier point, so a test that plays
// several matches or presets the counters has to expect the running sums.
void ExpectCounts(Counts c) {
    EXPECT_EQ(State.WinCount, c.wins);
    EXPECT_EQ(State.LossCount, c.losses);
    EXPECT_EQ(State.TieCount, c.ties);
}

// The player is a member, so it is constructed before the constructor body sets State. The tests
// without this fixture keep the same order: the player first, then the settings.
struct MatchTest : ::testing::Test {
    ScriptedPlayer player;
    MatchTest() {
        // Type 1 drops every candidate that would not have given exactly the player's answer. The
        // cases with contradicting answers need that: a type that narrows less could still have
        // numbers left after two answers.
        State.OpponentEnabled = true;
        State.ComputerType = 1;
    }
    // The messages after the computer's announcements are left out.
    std::vector<std::string> Endings() const {
        // Drops the messages that start with "Computer Guess Is:" and those with " Hits:" anywhere
        // in them. What stays, in order, is the last chance notices and the result, so the
        // expected lists don't depend on which numbers were guessed.
        std::vector<std::string> shown;
        for (const auto& m : player.messages)
            if (m.rfind("Computer Guess Is:", 0) != 0 && m.find(" Hits:") == std::string::npos) shown.push_back(m);
        return shown;
    }
};

// --- The four endings ---------------------------------------------------------

struct Answer {
    std::int16_t bulls, hits;
};

// One match to its end. The computer's number is 4072; the player misses
// that many times and then finds it (or never does), and answers the
// computer's guesses in order.
struct EndingCase {
    const char* name;
    std::int16_t startOrder; // 0 the player starts, 1 the computer
    int misses;
    bool finds;
    // Needs one entry for each guess the computer makes, its last chance included, because the
    // test compares the size of this list with the number of guesses shown.
    std::vector<Answer> answers;
    std::vector<std::string> endings; // the messages after the ratings and announcements
    Counts counts;
    bool aborted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

// MatchTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
struct MatchEnding : MatchTest, ::testing::WithParamInterface<EndingCase> {};

TEST_P(MatchEnding, ShowsItsMessagesCountsAndResetsTheWindow) {
    const EndingCase& c = GetParam();
    State.StartOrder = c.startOrder;
    // The number must be known beforehand because the expected endings quote it, as in "My Number
    // Was:4072". The whole script is queued before StartGame, which returns only when the match is
    // over.
    player.PinSecret("4072");
    for (int i = 0; i < c.misses; ++i) Miss(player);
    if (c.finds) player.GuessTheSecret();
    for (const Answer& a : c.answers) player.Answer(a.bulls, a.hits);
    StartGame();

    EXPECT_EQ(Endings(), c.endings);
    ExpectCounts(c.counts);
    EXPECT_EQ(State.GameAborted, c.aborted) << "only an aborted match leaves GameAborted set";
    // Together with the wait count below, this shows whether each side had the turns it was due.
    // If the player starts and finds the number after two misses, the computer must still guess a
    // third time: three answers and 2 + 1 waits.
    EXPECT_EQ(player.compGuessShown, static_cast<int>(c.answers.size())) << "a last chance was given or withheld wrongly";
    EXPECT_EQ(player.waitCalls, c.misses + (c.finds ? 1 : 0)) << "a last chance was given or withheld wrongly";
    // An action left over would mean that the match stopped before the script did.
    EXPECT_EQ(player.PendingActions(), 0u);
    EXPECT_FALSE(player.halted);
    ExpectWindowReset(player);
    // The ending's messages come while the match's history is still shown;
    // it is cleared after them.
    const auto cleared = std::find(player.events.rbegin(), player.events.rend(), "history cleared");
    const auto lastMessage = std::find_if(player.events.rbegin(), player.events.rend(),
                                          [](const std::string& e) { return e.rfind("message:", 0) == 0; });
    // Both iterators run backwards from the end of the log, so the smaller distance is the later
    // event. If the history was never cleared, the search ends at rend() and the comparison fails
    // as well.
    EXPECT_LT(cleared - player.events.rbegin(), lastMessage - player.events.rbegin())
        << "the history was cleared before the ending's messages";
    // Every player's turn, the last chance included, begins with an empty
    // guess and leaves the rows empty behind it.
    EXPECT_EQ(player.turnStarts.size(), static_cast<std::size_t>(c.misses + (c.finds ? 1 : 0)));
    for (std::size_t turn = 0; turn < player.turnStarts.size(); ++turn) {
        EXPECT_TRUE(player.turnStarts[turn].rowsClear) << "player's turn " << turn + 1 << " began with a guess chosen";
        EXPECT_TRUE(player.turnStarts[turn].label1Enabled) << "player's turn " << turn + 1 << " with the caption greyed";
    }
    // -1 is the empty row; 0 would mean that the digit 1 is still chosen.
    for (std::size_t row = 1; row <= 4; ++row) EXPECT_EQ(State.GuessDigitIndex[row], -1) << "row " << row;
}

// {0, 1} can be given several times and still leave numbers to guess. {0, 0} could not: two such
// answers to fitting guesses rule out eight of the ten digits, and no number with four different
// digits can be made from the other two.
const Answer kMiss{0, 1}, kFound{4, 0};

// In the two aborted cases {0, 4} leaves only arrangements of the first guess. The next guess is
// one of them, and {0, 0} then says that none of its digits occur, so nothing is left. In the last
// case this happens in the computer's last chance, after the player has already found the number,
// and the abort must replace "You Won!".
INSTANTIATE_TEST_SUITE_P(
    Matches, MatchEnding,
    ::testing::Values(
        EndingCase{"player_finds_it_at_turn_three_and_the_last_chance_misses", 0, 2, true, {kMiss, kMiss, kMiss},
                   {"You Didn't Win Yet!!!", "You Won!"}, {1, 0, 0}, false},
        EndingCase{"both_find_it_in_turn_three", 0, 2, true, {kMiss, kMiss, kFound},
                   {"You Didn't Win Yet!!!", "It's A Tie!"}, {0, 0, 1}, false},
        EndingCase{"computer_finds_it_first_and_the_player_ties", 1, 1, true, {kMiss, kFound},
                   {"You have one Chance to make it a Tie!", "It's A Tie!"}, {0, 0, 1}, false},
        EndingCase{"computer_finds_it_first_and_the_last_chance_misses", 1, 2, false, {kMiss, kFound},
                   {"You have one Chance to make it a Tie!", "You LOST!", "My Number Was:4072"}, {0, 1, 0}, false},
        EndingCase{"player_finds_it_after_the_computer_started", 1, 1, true, {kMiss, kMiss}, {"You Won!"}, {1, 0, 0},
                   false},
        EndingCase{"computer_finds_it_after_the_player_started", 0, 1, false, {kFound},
                   {"You LOST!", "My Number Was:4072"}, {0, 1, 0}, false},
        // The second guess is an arrangement of the first.
        EndingCase{"contradicting_answers", 0, 2, false, {{0, 4}, {0, 0}},
                   {"Liar!!!!!!", "Anyway,My Number was:4072"}, {0, 0, 0}, true},
        EndingCase{"abort_takes_precedence_over_the_win_of_the_same_turn", 0, 1, true, {{0, 4}, {0, 0}},
                   {"You Didn't Win Yet!!!", "Liar!!!!!!", "Anyway,My Number was:4072"}, {0, 0, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption of Label1 at each guess of either side, in order.
std::vector<std::string> TurnAtEachGuess(const ScriptedPlayer& player) {
    // Replays the event log and remembers the latest caption, so each guess is paired with the
    // turn shown at that moment. "Label1:" has seven characters and "Turn Number:" twelve, which
    // the two substr calls cut off. A guess logged before any caption would make substr(12) throw,
    // since the remembered text would still be empty.
    std::vector<std::string> turns;
    std::string caption;
    for (const auto& e : player.events) {
        if (e.rfind("Label1:", 0) == 0) caption = e.substr(7);
        if (e.rfind("answer dialog:", 0) == 0) turns.push_back("computer " + caption.substr(12));
        if (e.rfind("history:", 0) == 0) turns.push_back("player " + caption.substr(12));
    }
    return turns;
}

// The number goes up only after both sides have guessed. In turn 3 the computer has already had
// its guess when the player finds the number, so no last chance follows.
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

// The computer's last chance belongs to the turn in which the player found the number, so it is
// still numbered 2.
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
    // The log goes on growing over several matches, so the search starts at the index where the
    // match in question began. An answer dialog marks a computer's guess and a history entry a
    // player's.
    for (std::size_t i = fromEvent; i < player.events.size(); ++i) {
        if (player.events[i].rfind("answer dialog:", 0) == 0) return "computer";
        if (player.events[i].rfind("history:", 0) == 0) return "player";
    }
    return "nobody";
}

// One correct guess and one answer fit either order. If the player starts, the answer serves the
// computer's last chance; if the computer starts, it serves the opening guess.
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
    // The calls must follow the order in the match: seed, secret number, then the draw. Making the
    // number uses up random values, so without that step Random(10) would return a different draw.
    RandSeed(seed);
    MakeSecretNumber();
    return Random(10);
}

TEST_P(RandomOrder, DrawsZeroToFiveForThePlayerAndSixToNineForTheComputer) {
    const int draw = GetParam();
    // Tries seeds from 1 upwards until one gives the wanted draw. This has to be finished before
    // the player is constructed with that seed, because every trial reseeds the shared generator.
    std::uint64_t seed = 1;
    while (StartDrawOf(seed) != draw) ++seed;
    ScriptedPlayer player(seed);
    State.OpponentEnabled = true;
    State.ComputerType = 1;
    State.StartOrder = 2;
    player.GuessTheSecret();
    player.Answer(0, 1);
    StartGame();
    // The boundary lies between 5, where the player starts, and 6, where the computer does.
    EXPECT_EQ(FirstMover(player, 0), draw >= 6 ? "computer" : "player") << "Random(10) drew " << draw;
    EXPECT_EQ(State.PlayerStartedMatch, draw < 6);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomOrder, ::testing::Range(0, 10),
                         [](const auto& info) { return "random_" + std::to_string(info.param); });

// The computer starts and its first guess is answered with four Bulls, so only the player's last
// chance stands between it and a win. Leaving at that moment must not turn into a counted loss.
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
    // Honest answers never empty the list, so the match cannot end in an abort. The player misses
    // up to 60 times to give the computer many guesses; if it finds 9876 sooner, the rest of the
    // script stays unused.
    player.HonestAgainst(9876);
    for (int i = 0; i < 60; ++i) Miss(player);
    player.GuessTheSecret();
    StartGame();
    std::vector<std::string> guesses;
    for (const auto& e : player.events)
        if (e.rfind("answer dialog:", 0) == 0) guesses.push_back(e);
    // Sorting puts equal entries next to each other, which is all that adjacent_find can detect.
    std::vector<std::string> sorted = guesses;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a guess was repeated";
}

// The counters have 16 bits: each stops at 32767 instead of wrapping round.
TEST(MatchEndings, CountersStopAt32767) {
    ScriptedPlayer player;
    State.WinCount = State.LossCount = State.TieCount = 32767;
    // The endings are called directly, without a match. GameInProgress is set again each time
    // because an ending clears it.
    for (auto ending : {MatchWon, MatchLost, MatchTied}) {
        State.GameInProgress = true;
        ending();
    }
    ExpectCounts({32767, 32767, 32767});
}

// MatchLost is called alone here, so the window reset checked at the end is the work of the ending
// itself and not of StartGame.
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
