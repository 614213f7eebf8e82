// Lying to the computer, in every way the answer dialog allows. Whatever the
// player answers, a match ends either in "Liar!!!!!!" (exactly when no number
// is left that the computer's rule keeps) or with the computer still making
// guesses that fit every answer so far; never in a crash or a guess drawn
// from an empty list. A referee works out the candidates apart from the game
// and compares them with the computer's list at every answer.
#include "CandidateList.h"
#include "Match.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"
#include "SoakPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

const char* const kStrengths[] = {"Beginner", "Master", "DeepThought"};

// The numbers the computer can still hold possible: every valid number,
// less each guess, narrowed by each answer the way the strength narrows
// ("Beginner " only on sums 4 and 0, the others exactly). No answer of four
// Bulls narrows anything.
class CandidateModel {
public:
    explicit CandidateModel(int strength) : strength_(strength), left_(AllNumbers()) {}

    void Take(std::int16_t guess, Rating answer) {
        std::erase(left_, guess);
        if (answer.bulls == 4) return;
        const int sum = answer.bulls + answer.hits;
        std::erase_if(left_, [&](std::int16_t x) {
            const Rating r = Rate(x, guess);
            if (strength_ != 0) return r != answer;
            if (sum == 4) return r.bulls + r.hits < 4;
            if (sum == 0) return r.bulls + r.hits > 0;
            return false;
        });
    }

    bool Holds(std::int16_t v) const { return std::binary_search(left_.begin(), left_.end(), v); }
    const std::vector<std::int16_t>& Left() const { return left_; }

    // An answer (not four Bulls) after which nothing would be left, if any.
    std::optional<Rating> EmptyingAnswer(std::int16_t guess) const {
        for (const Rating answer : ValidAnswers()) {
            if (answer.bulls == 4) continue;
            CandidateModel next = *this;
            next.Take(guess, answer);
            if (next.left_.empty()) return answer;
        }
        return std::nullopt;
    }

private:
    int strength_;
    std::vector<std::int16_t> left_;
};

std::vector<std::int16_t> GameCandidates() {
    std::vector<std::int16_t> values;
    for (const std::int16_t v : State.Candidates) values.push_back(v);
    return values;
}

bool SharesADigit(std::int16_t a, std::int16_t b) {
    const Rating r = Rate(a, b);
    return r.bulls + r.hits > 0;
}

// Watches the ratings of one match and, at its end, how it ended.
class Referee {
public:
    explicit Referee(int strength) : strength_(strength), model_(strength) {}

    // At the answer dialog, with the answer the player is about to give.
    void Rated(std::int16_t guess, Rating answer) {
        ++guesses_;
        const std::string at = "computer's guess " + std::to_string(guesses_) + " (" + std::to_string(guess) +
                               ", answered " + ToString(answer) + ")";
        if (liarDue_) ADD_FAILURE() << at << ": the computer went on guessing after no number was left";
        if (!std::binary_search(all_.begin(), all_.end(), guess)) {
            ADD_FAILURE() << at << ": no valid number";
            return;
        }
        if (GameCandidates() != model_.Left())
            ADD_FAILURE() << at << ": the computer holds " << CountCandidates(State.Candidates) << " candidates where "
                          << model_.Left().size() << " fit the answers so far";
        const bool probe = strength_ == 2 && guesses_ == 2 && firstSum_ < 3;
        if (probe) {
            if (SharesADigit(guess, firstGuess_))
                ADD_FAILURE() << at << ": the turn-2 probe shares a digit with the first guess " << firstGuess_;
        } else if (!model_.Holds(guess)) {
            ADD_FAILURE() << at << ": the guess does not fit the answers given so far";
        }
        if (guesses_ == 1) {
            firstGuess_ = guess;
            firstSum_ = answer.bulls + answer.hits;
        }
        model_.Take(guess, answer);
        if (answer.bulls != 4 && model_.Left().empty()) liarDue_ = true;
    }

    const CandidateModel& Model() const { return model_; }
    bool LiarDue() const { return liarDue_; }

    // After the match, on a fresh run of the program (all counters 0).
    void Ended(const ScriptedPlayer& player) const {
        const auto& m = player.messages;
        for (const auto& message : m) EXPECT_NE(message, "Computer Guess Is:0") << "a pick from an empty list";
        const auto liar = std::find(m.begin(), m.end(), "Liar!!!!!!");
        EXPECT_EQ(GameCandidates(), model_.Left()) << "the computer's candidates at the end of the match";
        EXPECT_FALSE(State.GameInProgress);
        EXPECT_EQ(State.TurnNumber, 1);
        if (liarDue_) {
            ASSERT_NE(liar, m.end()) << "no number fits the answers, yet the computer never said \"Liar!!!!!!\"";
            ASSERT_NE(liar + 1, m.end());
            EXPECT_EQ(*(liar + 1), "Anyway,My Number was:" + State.SecretNumber.Text);
            EXPECT_EQ(liar + 2, m.end()) << "the aborted match went on to show " << *(liar + 2);
            EXPECT_TRUE(State.GameAborted);
            EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, 0) << "the aborted match was counted";
            EXPECT_FALSE(player.memoVisible) << "the main window was not reset after the aborted match";
        } else {
            EXPECT_EQ(liar, m.end()) << "\"Liar!!!!!!\" while " << model_.Left().size()
                                     << " numbers still fit the answers";
            EXPECT_FALSE(State.GameAborted);
            EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, 1) << "the match was not counted once";
        }
    }

private:
    int strength_;
    CandidateModel model_;
    std::vector<std::int16_t> all_ = AllNumbers();
    int guesses_ = 0;
    std::int16_t firstGuess_ = 0;
    int firstSum_ = 4;
    bool liarDue_ = false;
};

// --- Random lies at random turns ----------------------------------------------

class RandomLies : public ::testing::TestWithParam<int> {};

TEST_P(RandomLies, EndInLiarExactlyWhenNoNumberFitsAndOtherwiseInFittingGuesses) {
    const int strength = GetParam();
    const std::uint64_t seed = SoakSeed(kStrengths[strength], 7000 + static_cast<std::uint64_t>(strength));
    std::mt19937_64 rng(seed);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto answers = ValidAnswers();
    const int matches = strength == 2 ? 150 : 300;

    int liars = 0, computerWins = 0, playerWins = 0, lies = 0, lastChanceLiars = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int match = 1; match <= matches; ++match) {
        SCOPED_TRACE("match " + std::to_string(match) + " of ZEMLOK_SEED=" + std::to_string(seed));
        ScriptedPlayer player(rng());
        AutoPlayer me(player, rng);
        me.fumbles = 0.05;
        Referee referee(strength);
        State.ComputerType = static_cast<std::int16_t>(strength);
        State.StartOrder = static_cast<std::int16_t>(uniform(0, 1));
        me.NewGame(uniform(0, 1) ? 0 : uniform(2, 8));
        for (int n = uniform(1, 3); n > 0; --n) me.lies.emplace_back(uniform(1, 6), answers[uniform(0, 13)]);
        lies += static_cast<int>(me.lies.size());
        me.onAnswer = [&](std::int16_t guess, Rating& answer) { referee.Rated(guess, answer); };

        StartGame();

        referee.Ended(player);
        if (HasFailure()) break;
        liars += referee.LiarDue();
        lastChanceLiars += referee.LiarDue() && State.PlayerSolved;
        computerWins += State.LossCount;
        playerWins += State.WinCount;
    }
    std::cout << "[  counts  ] " << kStrengths[strength] << ": " << matches << " matches, " << lies << " lies planned; "
              << liars << " ended in \"Liar!!!!!!\" (" << lastChanceLiars << " in the computer's last chance), "
              << computerWins << " won by the computer, " << playerWins << " by the player; "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(EachStrength, RandomLies, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kStrengths[info.param]); });

// --- One lie on the first or the second answer, every answer there is -------

struct SingleLie {
    int strength;
    int answer; // 1 or 2
    Rating lie;

    friend void PrintTo(const SingleLie& c, std::ostream* os) {
        *os << kStrengths[c.strength] << ", answer " << c.answer << " given as " << ToString(c.lie);
    }
};

class SingleLies : public ::testing::TestWithParam<SingleLie> {};

TEST_P(SingleLies, EndInLiarOrAFittingGuessNeverInAnEmptyPick) {
    const SingleLie c = GetParam();
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScriptedPlayer player(seed);
        std::mt19937_64 rng(seed);
        AutoPlayer me(player, rng);
        Referee referee(c.strength);
        State.ComputerType = static_cast<std::int16_t>(c.strength);
        State.StartOrder = 1;
        me.NewGame(0);
        bool lied = false;
        me.onAnswer = [&](std::int16_t guess, Rating& answer) {
            if (static_cast<int>(me.answered.size()) + 1 == c.answer) {
                lied = answer != c.lie;
                answer = c.lie;
            }
            referee.Rated(guess, answer);
        };

        StartGame();

        referee.Ended(player);
        // The exact rule drops the player's real number with a lie, so only
        // "Liar!!!!!!" or a claimed win can end the match; the Deep Thought
        // probe, drawn from outside the list, may still hit that number.
        if (lied && c.strength == 1 && c.lie.bulls != 4) {
            EXPECT_TRUE(referee.LiarDue()) << "Master never found out the lie";
        }
        if (HasFailure()) break;
    }
}

std::vector<SingleLie> AllSingleLies() {
    std::vector<SingleLie> cases;
    for (int strength = 0; strength <= 2; ++strength)
        for (int answer = 1; answer <= 2; ++answer)
            for (const Rating lie : ValidAnswers()) cases.push_back({strength, answer, lie});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, SingleLies, ::testing::ValuesIn(AllSingleLies()), [](const auto& info) {
    const SingleLie c = info.param;
    return std::string(kStrengths[c.strength]) + "_Answer" + std::to_string(c.answer) + "_" + ToString(c.lie);
});

// --- A lie that leaves nothing, in the computer's last chance ----------------

TEST(LastChanceLie, AbortsTheMatchInsteadOfCountingThePlayersWin) {
    int exercised = 0;
    for (int strength = 1; strength <= 2; ++strength) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(kStrengths[strength]) + ", seed " + std::to_string(seed));
            ScriptedPlayer player(seed);
            std::mt19937_64 rng(seed);
            AutoPlayer me(player, rng);
            Referee referee(strength);
            State.ComputerType = static_cast<std::int16_t>(strength);
            State.StartOrder = 0;
            me.NewGame(2); // the player finds the number with the second guess
            bool emptied = false;
            me.onAnswer = [&](std::int16_t guess, Rating& answer) {
                if (me.answered.size() == 1 && State.PlayerSolved) {
                    if (const auto lie = referee.Model().EmptyingAnswer(guess)) {
                        answer = *lie;
                        emptied = true;
                    }
                }
                referee.Rated(guess, answer);
            };

            StartGame();

            referee.Ended(player);
            if (!emptied) continue;
            ++exercised;
            EXPECT_NE(std::find(player.messages.begin(), player.messages.end(), "You Didn't Win Yet!!!"),
                      player.messages.end());
            EXPECT_EQ(std::find(player.messages.begin(), player.messages.end(), "You Won!"), player.messages.end())
                << "the player's win was shown although the answers contradict";
            EXPECT_EQ(State.WinCount, 0);
            EXPECT_TRUE(State.GameAborted);
        }
    }
    EXPECT_GE(exercised, 8) << "too few seeds gave a last chance in which a lie could leave nothing";
}

} // namespace
