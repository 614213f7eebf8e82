// Long runs of whole matches through the scripted player, each followed by
// the checks that must hold after any match: no candidate node left alive
// beyond the list, one game loop at a time, nothing counted for a game that
// was abandoned or quit, and the program ending exactly once.
#include "CandidateList.h"
#include "Commands.h"
#include "Lifecycle.h"
#include "Match.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"
#include "SoakPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

// Counts the log entries equal to the whole text; a longer entry that merely begins with it is not
// counted.
long CountEvents(const ScriptedPlayer& player, const std::string& event) {
    return std::count(player.events.begin(), player.events.end(), event);
}

// The outer loop is one run of the program with its own scripted player, and the inner loop plays
// matches in it until the program ends or the total is reached. Match numbers go on across runs,
// so an early quit starts a new run without shortening the test.
TEST(Soak, NoCandidateNodeOutlivesItsListOverAThousandMatches) {
    const std::uint64_t seed = SoakSeed("leaks", 20240601);
    // One generator feeds the script, the automatic player and the choices below. An added or
    // removed draw therefore changes everything after it, and a known seed then plays a different
    // run.
    std::mt19937_64 rng(seed);
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    constexpr int kMatches = 1000;
    int match = 0, sessions = 0, quits = 0, restarts = 0, lies = 0;
    int perStrength[3] = {};
    const auto started = std::chrono::steady_clock::now();
    while (match < kMatches) {
        ++sessions;
        {
            // The block destroys the player before the node count is checked for zero at the end
            // of the run.
            ScriptedPlayer player(rng());
            AutoPlayer me(player, rng);
            me.fumbles = 0.05;
            while (match < kMatches && !player.halted && !player.terminated) {
                ++match;
                SCOPED_TRACE("match " + std::to_string(match) + " of the run with ZEMLOK_SEED=" + std::to_string(seed));
                // Deep Thought turns cost the most: one match in six.
                const int strength = uniform(0, 5) == 0 ? 2 : uniform(0, 1);
                // The strength doubles as the index, so it must stay within 0 to 2.
                ++perStrength[strength];
                State.ComputerType = static_cast<std::int16_t>(strength);
                State.StartOrder = static_cast<std::int16_t>(uniform(0, 3));
                me.NewGame(chance(0.1) ? 0 : uniform(1, 8));
                if (chance(0.15)) {
                    const auto answers = ValidAnswers();
                    me.lies.emplace_back(uniform(1, 4), answers[uniform(0, static_cast<int>(answers.size()) - 1)]);
                    // Counts lies planned, not told: the match may end before the chosen turn
                    // comes.
                    ++lies;
                }
                // Exit or Start Game at some point of the match, if it lasts.
                const int mine = match;
                // The action may come due after this match has ended, in a later one. The live
                // match number is therefore compared with the copy taken now, and a late action
                // does nothing. The counter counts planned exits for the same reason.
                if (chance(0.04)) {
                    player.AtProcessMessages(uniform(1, 150), [&, mine] {
                        if (match == mine && State.GameLoopRunning) RequestQuit();
                    });
                    ++quits;
                } else if (chance(0.04)) {
                    player.AtProcessMessages(uniform(1, 150), [&, mine] {
                        if (match == mine && State.GameLoopRunning) StartGame();
                    });
                    ++restarts;
                }

                // Counters and messages add up over the matches of one run, so both starting
                // points are taken just before the match, and what follows is judged against them.
                const auto counted = State.WinCount + State.LossCount + State.TieCount;
                const std::size_t from = player.messages.size();
                StartGame();

                // Nodes still in the list are allowed, as a finished match may leave some there. A
                // higher live count means that a node was unlinked without being freed. This is an
                // ASSERT because a leak would spoil the count in the matches after it.
                ASSERT_EQ(LiveCandidateNodes(), CountCandidates(State.Candidates))
                    << "candidate nodes were left alive after the match";
                for (std::size_t i = from; i < player.messages.size(); ++i)
                    ASSERT_NE(player.messages[i], "Computer Guess Is:0") << "the computer picked from an empty list";
                if (player.halted || player.terminated) {
                    // Either way of ending is accepted here, halt or terminate, but neither may
                    // happen twice.
                    EXPECT_LE(CountEvents(player, "halt"), 1) << "the program was halted twice";
                    EXPECT_LE(CountEvents(player, "terminate"), 1) << "the program was terminated twice";
                    EXPECT_FALSE(player.shownAfterEnd) << "something was shown after the program ended";
                    EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, counted)
                        << "a match that was quit was counted";
                } else {
                    EXPECT_FALSE(State.GameInProgress) << "the match did not end";
                    // A finished match leaves the turn number at 1, unlike a solo game, which
                    // leaves it at the winning turn.
                    EXPECT_EQ(State.TurnNumber, 1);
                }
            }
        }
        // With the player gone the list must be gone too, so here the expected count is a plain
        // zero.
        ASSERT_EQ(LiveCandidateNodes(), 0) << "candidate nodes outlived the program state";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[  counts  ] " << match << " matches (" << perStrength[0] << " Beginner, " << perStrength[1]
              << " Master, " << perStrength[2] << " Deep Thought) in " << sessions << " runs of the program; " << quits
              << " exits, " << restarts << " restarts, " << lies << " lies planned; " << seconds << " s\n";
}

// The menu as the player reaches it while the game runs: every command goes
// through here, so that a Start Game that would run a second game loop inside
// the first is seen at once.
class Menu {
public:
    explicit Menu(ScriptedPlayer& player) : player_(player) {}

    // Depth 1 is a Start Game from outside a game, which plays until the game is over. Depth 2 is
    // one that arrives while the first is still inside StartGame. That one must return at once and
    // leave the new game to the outer call, so the values noted before it must be unchanged after
    // it.
    void StartGameCommand() {
        ++depth_;
        const auto events = player_.events.size();
        const auto calls = player_.processCalls;
        const auto waits = player_.waitCalls;
        const auto dialogs = player_.compGuessShown;
        // The first node and the number of live nodes are noted together: a rebuilt list may
        // differ in one and not in the other.
        const auto head = State.Candidates.begin();
        const long live = LiveCandidateNodes();
        StartGame();
        if (depth_ > 1) {
            ++nestedStarts;
            EXPECT_EQ(player_.events.size(), events) << "Start Game during a game ran a second game inside it";
            EXPECT_EQ(player_.processCalls, calls) << "Start Game during a game ran a second game loop";
            EXPECT_EQ(player_.waitCalls, waits) << "Start Game during a game waited for a guess of its own";
            EXPECT_EQ(player_.compGuessShown, dialogs) << "Start Game during a game asked for an answer";
            EXPECT_TRUE(State.Candidates.begin() == head) << "the candidate list was rebuilt under the running game";
            EXPECT_EQ(LiveCandidateNodes(), live) << "the candidate list was rebuilt under the running game";
        }
        --depth_;
    }

    int depth() const { return depth_; }
    int nestedStarts = 0;

private:
    ScriptedPlayer& player_;
    int depth_ = 0;
};

struct Outcome {
    int won = 0, lost = 0, tied = 0, solo = 0;
};

// Reads the messages from the given index on, so endings of earlier games in the same run are left
// out. Each comparison adds 0 or 1. The solo text is matched as a prefix because the number of
// turns follows it.
Outcome EndingsShown(const ScriptedPlayer& player, std::size_t from) {
    Outcome o;
    for (std::size_t i = from; i < player.messages.size(); ++i) {
        const std::string& m = player.messages[i];
        o.won += m == "You Won!";
        o.lost += m == "You LOST!";
        o.tied += m == "It's A Tie!";
        o.solo += m.rfind("That's It! You Won in ", 0) == 0;
    }
    return o;
}

// Each run plays up to twelve rounds of the message loop between games, while random commands
// break in at message passes and at waits. After every Start Game the endings shown, the counters
// and the average must agree with each other.
TEST(Soak, StartGameAndExitAtRandomPointsKeepOneGameLoopAndEndTheProgramCleanly) {
    const std::uint64_t seed = SoakSeed("commands", 20240602);
    std::mt19937_64 rng(seed);
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    constexpr int kRuns = 150;
    int games = 0, commands = 0, startsDuringGames = 0, exits = 0, closes = 0, declined = 0, options = 0,
        optionsRefused = 0;
    int soloGames = 0, matchesEnded = 0;
    int endedInGame = 0, endedBetweenGames = 0, nested = 0;
    for (int run = 1; run <= kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + " of ZEMLOK_SEED=" + std::to_string(seed));
        ScriptedPlayer player(rng());
        AutoPlayer me(player, rng);
        Menu menu(player);
        State.OpponentEnabled = !chance(0.25);
        long callsAfterEnd = 0;
        // The test's own sum of the turns of finished solo games, kept since the last reset of the
        // statistics, to check the stored average against.
        long soloTurns = 0;

        // One command of the main window's menu, chosen at random: Start Game
        // four times in ten, Exit (Yes), Close, Exit (No), Options.
        auto command = [&] {
            ++commands;
            // Ten equal outcomes: 0 to 3 start a game, 4 is Exit, 5 is Close, 6 is a declined
            // Exit, and 7 to 9 try Options.
            const int pick = uniform(0, 9);
            if (pick < 4) {
                if (State.GameLoopRunning) ++startsDuringGames;
                menu.StartGameCommand();
            } else if (pick == 4) {
                ++exits;
                RequestQuit();
            } else if (pick == 5) {
                ++closes;
                RequestQuit();
            } else if (pick == 6) {
                // A declined Exit reaches no game code, so there is nothing to call.
                ++declined;
            } else if (!OptionsAllowed()) {
                ++optionsRefused;
            } else {
                // Options being allowed must imply that no guess is awaited, or the settings could
                // change in the middle of a turn.
                EXPECT_FALSE(State.WaitingForPlayer) << "the Options dialog opened during a turn";
                ++options;
                State.ComputerType = static_cast<std::int16_t>(uniform(0, 5) == 0 ? 2 : uniform(0, 1));
                State.StartOrder = static_cast<std::int16_t>(uniform(0, 3));
            }
        };
        // While a game runs, a command may arrive at every point where the
        // game lets window messages through, and at every wait for a guess.
        std::function<void()> everyCall = [&] {
            // Arms the next pass before doing anything else, so passes made while the command runs
            // and passes after the program's end are seen too. The variable is a std::function
            // because a lambda cannot name itself.
            player.AtProcessMessages(1, everyCall);
            if (player.halted || player.terminated) {
                // Once the program has ended no command is given; the pass is just counted, and
                // the count must stay 0.
                ++callsAfterEnd;
                return;
            }
            // A small chance, because passes are frequent: on average one command in about 167
            // passes.
            if (chance(0.006)) command();
        };
        player.AtProcessMessages(1, everyCall);
        me.onWait = [&] {
            // False leaves the wait to the automatic player's own guess; true says that the
            // command has taken this wait.
            if (!chance(0.08)) return false;
            command();
            return true;
        };

        // The message loop between games: mostly Start Game.
        for (int top = 0; top < 12 && !player.halted && !player.terminated; ++top) {
            if (chance(0.04)) {
                ++exits;
                RequestQuit();
                // With no game loop to notice the request later, RequestQuit itself must end the
                // program before it returns.
                EXPECT_TRUE(player.terminated) << "Exit with no game running did not end the program";
                ++endedBetweenGames;
                break;
            }
            if (chance(0.15)) {
                const bool opponent = !chance(0.25);
                // The mode is drawn anew but may come out the same. Only a real change resets the
                // statistics, and the test's sum must be reset with them, or the mean below would
                // mix turns from before the reset with wins from after it.
                if (opponent != State.OpponentEnabled) {
                    ResetStatistics();
                    soloTurns = 0;
                }
                State.OpponentEnabled = opponent;
            }
            me.NewGame(uniform(1, 8));
            // Taken before the command, since one Start Game can cover several games when others
            // are started inside it.
            const std::size_t from = player.messages.size();
            const auto wins = State.WinCount, losses = State.LossCount, ties = State.TieCount;
            ++games;
            menu.StartGameCommand();

            // A depth other than 0 would make the next plain Start Game look like a nested one.
            ASSERT_EQ(menu.depth(), 0);
            EXPECT_FALSE(State.GameLoopRunning);
            EXPECT_EQ(LiveCandidateNodes(), CountCandidates(State.Candidates));
            const Outcome shown = EndingsShown(player, from);
            if (player.halted || player.terminated) {
                ++endedInGame;
                // Holds for the whole Start Game, so games abandoned before the quit must not have
                // shown an ending either.
                EXPECT_EQ(shown.won + shown.lost + shown.tied + shown.solo, 0) << "a game that was quit ended";
                EXPECT_EQ(State.WinCount, wins) << "a game that was quit was counted";
                EXPECT_EQ(State.LossCount, losses) << "a game that was quit was counted";
                EXPECT_EQ(State.TieCount, ties) << "a game that was quit was counted";
            } else {
                // Games abandoned for a new one end without a word; only the
                // last one started reaches an ending.
                EXPECT_EQ(shown.won + shown.lost + shown.tied + shown.solo + (State.GameAborted ? 1 : 0), 1)
                    << "not exactly one ending for the games of one Start Game";
                // Wins in matches and solo wins share one counter, so both are added to the
                // starting value.
                EXPECT_EQ(State.WinCount, wins + shown.won + shown.solo) << "an abandoned game was counted";
                EXPECT_EQ(State.LossCount, losses + shown.lost) << "an abandoned game was counted";
                EXPECT_EQ(State.TieCount, ties + shown.tied) << "an abandoned game was counted";
                EXPECT_FALSE(State.GameInProgress) << "Options stays locked after the game";
            }
            // The prefix "That's It! You Won in " is 22 characters long, so the rest of "That's
            // It! You Won in 3 Turns!" is "3 Turns!", and stol stops at the space and gives 3. The
            // ending is the last message, hence back().
            if (shown.solo) soloTurns += std::stol(player.messages.back().substr(22));
            soloGames += shown.solo;
            matchesEnded += shown.won + shown.lost + shown.tied + (State.GameAborted ? 1 : 0);
            if (!State.OpponentEnabled) {
                // The solo games that reached their end, and no other.
                const long double mean = State.WinCount ? static_cast<long double>(soloTurns) / State.WinCount : 0;
                EXPECT_NEAR(static_cast<double>(State.AverageTurns.ToLongDouble()), static_cast<double>(mean), 1e-9)
                    << "an abandoned or quit solo game changed the average";
            }
        }
        if (player.halted || player.terminated) {
            EXPECT_LE(CountEvents(player, "halt"), 1) << "the program was halted twice";
            EXPECT_LE(CountEvents(player, "terminate"), 1) << "the program was terminated twice";
            EXPECT_FALSE(player.shownAfterEnd) << "something was shown after the program ended";
            // Counted by everyCall, which goes on arming itself after the end for this purpose.
            EXPECT_EQ(callsAfterEnd, 0) << "the game went on processing window messages after the program ended";
        }
        nested += menu.nestedStarts;
    }
    std::cout << "[  counts  ] " << kRuns << " runs of the program, " << games << " Start Game between games, "
              << matchesEnded << " matches and " << soloGames << " solo games played to their end; " << commands
              << " random commands (" << startsDuringGames << " Start Game during a game, of them " << nested
              << " while a game loop ran, " << exits << " Exit, " << closes << " Close, " << declined
              << " Exit declined, " << options << " Options opened, " << optionsRefused
              << " refused during a game); ended " << endedInGame << " times inside a game, " << endedBetweenGames
              << " times between games\n";
}

// Every point of one match at which the game lets window messages through,
// tried one at a time: an Exit, a Start Game or the session's end arriving
// there.
struct MatchPoints {
    const char* name;
    std::int16_t strength;
    std::int16_t order;

    friend void PrintTo(const MatchPoints& p, std::ostream* os) { *os << p.name; }
};

class EveryPoint : public ::testing::TestWithParam<MatchPoints> {
protected:
    // Every replay seeds both the scripted player and the generator with this value, so a match
    // runs the same way up to the call where the command arrives. The call numbers found in the
    // counting run hold for the replays only because of that.
    static constexpr std::uint64_t kSeed = 77;

    // Plays the match with an optional command at the n-th call (0: none)
    // and returns how many calls the match made.
    long Play(ScriptedPlayer& player, AutoPlayer& me, long n, std::function<void()> atN) {
        State.ComputerType = GetParam().strength;
        State.StartOrder = GetParam().order;
        me.NewGame(4);
        // Armed before StartGame, so n = 1 is the first call the match makes.
        if (n > 0) player.AtProcessMessages(n, std::move(atN));
        // The difference counts the calls of this match alone, whatever the player had made
        // before.
        const long before = player.processCalls;
        StartGame();
        return player.processCalls - before;
    }
};

// A first run without a command counts the calls of the match; then the match is replayed once for
// each call, with an Exit arriving there. A fresh player and generator per replay keep one replay
// from affecting the next.
TEST_P(EveryPoint, ExitAtAnyPointOfAMatchEndsTheProgramOnceCountingNothing) {
    long calls = 0;
    {
        ScriptedPlayer player(kSeed);
        std::mt19937_64 rng(kSeed);
        AutoPlayer me(player, rng);
        calls = Play(player, me, 0, {});
    }
    // Guards the loop below, which would pass without testing anything if the match made no calls.
    ASSERT_GT(calls, 5);
    for (long n = 1; n <= calls; ++n) {
        SCOPED_TRACE("Exit at call " + std::to_string(n) + " of " + std::to_string(calls));
        ScriptedPlayer player(kSeed);
        std::mt19937_64 rng(kSeed);
        AutoPlayer me(player, rng);
        long callsAfterEnd = 0;
        // Arms itself again at each call and counts those made after the program has ended.
        std::function<void()> watch = [&] {
            if (player.halted || player.terminated) ++callsAfterEnd;
            player.AtProcessMessages(1, watch);
        };
        Play(player, me, n, [&] {
            RequestQuit();
            // Watching starts with the call after the Exit, as the current one is where the Exit
            // arrives.
            player.AtProcessMessages(1, watch);
        });
        // The sum accepts a halt or a terminate, but not both and not neither.
        EXPECT_EQ(CountEvents(player, "halt") + CountEvents(player, "terminate"), 1)
            << "the program was not ended exactly once";
        EXPECT_FALSE(player.shownAfterEnd) << "something was shown after the program ended";
        EXPECT_EQ(callsAfterEnd, 0) << "the game went on after the program ended";
        EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, 0) << "the match that was quit was counted";
        EXPECT_EQ(EndingsShown(player, 0).won + EndingsShown(player, 0).lost + EndingsShown(player, 0).tied, 0)
            << "the match that was quit showed an ending";
        EXPECT_EQ(LiveCandidateNodes(), CountCandidates(State.Candidates));
        // Stops at the first failing call, since the same fault would otherwise be reported again
        // for many of the calls after it.
        if (HasFailure()) break;
    }
}

TEST_P(EveryPoint, TheSessionEndingAtAnyPointOfAMatchEndsItOnceShowingAndCountingNothing) {
    long calls = 0;
    {
        ScriptedPlayer player(kSeed);
        std::mt19937_64 rng(kSeed);
        AutoPlayer me(player, rng);
        calls = Play(player, me, 0, {});
    }
    for (long n = 1; n <= calls; ++n) {
        SCOPED_TRACE("the session ends at call " + std::to_string(n) + " of " + std::to_string(calls));
        ScriptedPlayer player(kSeed);
        std::mt19937_64 rng(kSeed);
        AutoPlayer me(player, rng);
        long waitsBefore = 0;
        Play(player, me, n, [&] {
            // Noted at the moment the session ends, so waits made earlier in the match are not
            // held against it.
            waitsBefore = player.waitCalls;
            EndSession();
        });
        EXPECT_EQ(CountEvents(player, "halt"), 1) << "the program was not ended exactly once";
        // The end of the session must halt the program directly, and not leave a terminate to
        // follow.
        EXPECT_FALSE(player.terminated);
        EXPECT_EQ(player.boxesAfterHalt, 0) << "a box or the answer dialog was asked for after the end";
        EXPECT_EQ(player.waitCalls, waitsBefore) << "the game waited for the player after the end";
        EXPECT_EQ(State.WinCount + State.LossCount + State.TieCount, 0) << "the match the session ended was counted";
        EXPECT_EQ(EndingsShown(player, 0).won + EndingsShown(player, 0).lost + EndingsShown(player, 0).tied, 0)
            << "the match the session ended showed an ending";
        EXPECT_FALSE(State.GameLoopRunning);
        EXPECT_EQ(LiveCandidateNodes(), CountCandidates(State.Candidates));
        if (HasFailure()) break;
    }
}

TEST_P(EveryPoint, StartGameAtAnyPointOfAMatchAbandonsItAndPlaysOneNewMatch) {
    long calls = 0;
    {
        ScriptedPlayer player(kSeed);
        std::mt19937_64 rng(kSeed);
        AutoPlayer me(player, rng);
        calls = Play(player, me, 0, {});
    }
    for (long n = 1; n <= calls; ++n) {
        SCOPED_TRACE("Start Game at call " + std::to_string(n) + " of " + std::to_string(calls));
        ScriptedPlayer player(kSeed);
        std::mt19937_64 rng(kSeed);
        AutoPlayer me(player, rng);
        Menu menu(player);
        bool restarted = false, checkedNewGame = false;
        me.onWait = [&] {
            // The first wait after the restart belongs to the new match, so its history must be
            // empty and its turn 1. The second flag limits the check to that wait, as later ones
            // rightly find a history.
            if (restarted && !checkedNewGame) {
                checkedNewGame = true;
                EXPECT_TRUE(player.history.empty()) << "the new match kept the abandoned match's history";
                EXPECT_EQ(State.TurnNumber, 1) << "the new match did not start from turn 1";
            }
            // The wait is only looked at, so the automatic player still makes its guess.
            return false;
        };
        Play(player, me, n, [&] {
            restarted = true;
            // Prepares the automatic player for the new match before the command that asks for it.
            me.NewGame(3);
            menu.StartGameCommand(); // nested: the running match is abandoned
        });
        const Outcome shown = EndingsShown(player, 0);
        // An aborted game shows none of the three endings, so its flag stands in for one: either 1
        // + 0 or 0 + 1 is right. A sum of 2 would mean that the abandoned match ended as well.
        EXPECT_EQ(shown.won + shown.lost + shown.tied + (State.GameAborted ? 1 : 0), 1)
            << "not exactly one ending for the abandoned match and the new one";
        // The player is new in each replay, so the counters are compared with the endings shown
        // without a starting value.
        EXPECT_EQ(State.WinCount, shown.won);
        EXPECT_EQ(State.LossCount, shown.lost);
        EXPECT_EQ(State.TieCount, shown.tied);
        EXPECT_FALSE(State.GameLoopRunning);
        EXPECT_FALSE(State.GameInProgress) << "Options stays locked after the new match";
        EXPECT_FALSE(player.halted || player.terminated) << "Start Game ended the program";
        EXPECT_EQ(LiveCandidateNodes(), CountCandidates(State.Candidates));
        if (HasFailure()) break;
    }
}

// Order 0 lets the player start and 1 the computer. The three tests above run with each of these
// four, and the lambda turns the name into the end of the test's name, which googletest requires
// to be unique.
INSTANTIATE_TEST_SUITE_P(Matches, EveryPoint,
                         ::testing::Values(MatchPoints{"MasterPlayerStarts", 1, 0},
                                           MatchPoints{"BeginnerComputerStarts", 0, 1},
                                           MatchPoints{"DeepThoughtPlayerStarts", 2, 0},
                                           MatchPoints{"DeepThoughtComputerStarts", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
