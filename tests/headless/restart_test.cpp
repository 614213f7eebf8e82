// Start Game chosen while a game runs: the running game is abandoned at its
// next test point, counts nothing and shows nothing more, and only then does
// the new game start from the outermost Start Game. One game loop at a time.
#include "CandidateList.h"
#include "Match.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Turns a digit into its position in the order 1 to 9, then 0: '1' gives 0, '9' gives 8 and '0'
// gives 9.
std::int16_t IndexOf(char digit) { return static_cast<std::int16_t>(digit == '0' ? 9 : digit - '1'); }

// Queues one wrong guess for the player's next unused wait. The secret is read when that wait
// comes, not now, since the game sets it after the test has queued its steps. The guess is 1234
// unless that is the secret, so it cannot win.
void Miss(ScriptedPlayer& player) {
    player.AtWait([] {
        const std::string text = State.SecretNumber.Text == "1234" ? "5678" : "1234";
        State.GuessEntered = true;
        for (std::size_t pos = 1; pos <= 4; ++pos) State.GuessDigitIndex[pos] = IndexOf(text[pos - 1]);
    });
}

// Chooses Start Game at the first window-message pass where the condition
// holds, and checks that the command only marked the running game.
struct StartGameWhen {
    ScriptedPlayer& player;
    std::function<bool()> condition;
    bool fired = false;
    bool returnedAtOnce = false;
    bool listUntouched = false;

    // Registers for the next window-message pass and, while the condition fails, registers again
    // from inside the callback. The callback keeps a pointer to this object, which therefore has
    // to outlive the game.
    void Arm() {
        player.AtProcessMessages(1, [this] {
            if (fired) return;
            if (!condition()) return Arm();
            fired = true;
            player.events.push_back("test:Start Game");
            // Counted after the test's own marker has been added, so that a later difference can
            // come from StartGame alone.
            const std::size_t eventsBefore = player.events.size();
            // Rebuilding the candidates under a running pass would leave that pass on freed nodes.
            // An unchanged first node and an unchanged node count show that the nested command
            // left the list alone.
            const auto head = State.Candidates.begin();
            const long nodes = LiveCandidateNodes();
            // This call is nested inside the running game's loop. It has to return with
            // RestartRequested set and no event logged, and leave the actual start to the outer
            // call.
            StartGame();
            returnedAtOnce = player.events.size() == eventsBefore && State.RestartRequested;
            listUntouched = State.Candidates.begin() == head && LiveCandidateNodes() == nodes;
        });
    }
};

enum class Point {
    PlayerWait,
    ScoringPass,
    EliminationPass,
    AfterLateAdvance,
    AfterEarlyAdvance,
    AfterLastChance,
    SoloWait
};

struct RestartCase {
    const char* name;
    Point point;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

std::string NameOf(const ::testing::TestParamInfo<RestartCase>& info) { return info.param.name; }

struct StartGameDuringAGame : ::testing::TestWithParam<RestartCase> {};

TEST_P(StartGameDuringAGame, AbandonsTheRunningGameAndThenStartsTheNewOne) {
    ScriptedPlayer player;
    State.OpponentEnabled = true;
    State.ComputerType = 1;
    // The condition stays empty for the two wait points. There the scripted player chooses Start
    // Game itself, and the trigger is not armed.
    StartGameWhen trigger{player, nullptr};
    switch (GetParam().point) {
    case Point::PlayerWait:
        State.StartOrder = 0;
        player.ChooseStartGame();
        break;
    case Point::SoloWait:
        State.OpponentEnabled = false;
        Miss(player);
        player.ChooseStartGame();
        break;
    case Point::ScoringPass:
        State.StartOrder = 0;
        State.ComputerType = 2;
        Miss(player);
        // Answer takes bulls first, unlike the filters: 2 bulls and 1 hit.
        player.Answer(2, 1); // no poor first answer: turn 2 is scored
        Miss(player);
        trigger.condition = [&player] {
            // The turn and the visible label alone would match the pass's start. A caption past
            // "0%" places the restart in the middle of scoring.
            return State.TurnNumber == 2 && player.label2.visible && player.label3.caption != "0%";
        };
        break;
    case Point::EliminationPass:
        State.StartOrder = 0;
        Miss(player);
        player.Answer(0, 1);
        // "2%" is the first update of the turn 1 elimination, at the 100th of 4535 candidates, so
        // the restart meets a half-filtered list.
        trigger.condition = [&player] { return State.TurnNumber == 1 && player.label3.caption == "2%"; };
        break;
    case Point::AfterLateAdvance:
        State.StartOrder = 0;
        Miss(player);
        player.Answer(0, 1);
        // Turn 2 with no wait under way is the gap after both sides have moved and the turn has
        // advanced, before the player is asked again.
        trigger.condition = [] { return State.GameLoopRunning && !State.WaitingForPlayer && State.TurnNumber == 2; };
        break;
    case Point::AfterEarlyAdvance:
        // Here the computer moves first, so its answer comes before the player's miss and the turn
        // advances at another place in the loop.
        State.StartOrder = 1;
        player.Answer(0, 1);
        Miss(player);
        trigger.condition = [] { return State.GameLoopRunning && !State.WaitingForPlayer && State.TurnNumber == 2; };
        break;
    case Point::AfterLastChance:
        State.StartOrder = 1;
        player.Answer(4, 0); // the computer finds it; the player's last chance misses
        Miss(player);
        trigger.condition = [] { return State.ComputerSolved && State.GameLoopRunning && !State.WaitingForPlayer; };
        break;
    }
    if (trigger.condition) trigger.Arm();
    // The new game: the player finds the number at once.
    bool labelsHiddenInNewGame = false;
    // Queued after the steps of the game to be abandoned, so it runs at a wait of the new game. It
    // has to look there, because the labels are hidden at the end in any case.
    player.AtWait([&] { labelsHiddenInNewGame = !player.label2.visible && !player.label3.visible; });
    player.GuessTheSecret();
    player.HonestAgainst(9876);

    // This one outermost call plays both games and returns after the new one has ended.
    StartGame();

    auto& events = player.events;
    // The marker's name depends on the way in: the trigger writes "test:", the scripted player
    // "command:".
    auto restart = std::find_if(events.begin(), events.end(), [](const std::string& e) {
        return e == "test:Start Game" || e == "command:Start Game";
    });
    ASSERT_NE(restart, events.end()) << "Start Game was never chosen";
    if (trigger.condition) {
        EXPECT_TRUE(trigger.returnedAtOnce) << "a second game loop ran inside the first";
        EXPECT_TRUE(trigger.listUntouched) << "the candidates were rebuilt under a running pass";
    }
    // The first "Label1:" event after the restart marks the start of the new game. rfind with
    // position 0 tests for a prefix.
    auto newGame = std::find_if(restart, events.end(), [](const std::string& e) { return e.rfind("Label1:", 0) == 0; });
    ASSERT_NE(newGame, events.end()) << "no new game started";
    for (auto e = restart + 1; e != newGame; ++e)
        EXPECT_EQ(e->rfind("message:", 0) == 0 || e->rfind("answer dialog:", 0) == 0, false)
            << "the abandoned game still showed: " << *e;

    // Counts endings over the whole log, including the part before the restart, so an ending shown
    // by the abandoned game would raise the count to 2.
    const int endings = static_cast<int>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
        return e == "message:You Won!" || e == "message:You LOST!" || e == "message:It's A Tie!" ||
               e.rfind("message:That's It!", 0) == 0;
    }));
    EXPECT_EQ(endings, 1) << "only the new game has an ending";
    EXPECT_EQ(State.WinCount, 1) << "the new game is counted, the abandoned one not";
    EXPECT_EQ(State.LossCount + State.TieCount, 0);
    EXPECT_FALSE(State.GameLoopRunning);
    EXPECT_FALSE(State.RestartRequested);
    EXPECT_FALSE(State.GameInProgress) << "the Options command must be open again";
    EXPECT_TRUE(labelsHiddenInNewGame) << "the abandoned pass left \"Thinking\" showing";
    EXPECT_FALSE(player.label2.visible);
    EXPECT_FALSE(player.label3.visible);
    EXPECT_FALSE(player.halted);
    EXPECT_FALSE(player.terminated);
}

INSTANTIATE_TEST_SUITE_P(WaitPoints, StartGameDuringAGame,
                         ::testing::Values(RestartCase{"PlayersWait", Point::PlayerWait},
                                           RestartCase{"SoloPlayersWait", Point::SoloWait},
                                           RestartCase{"ScoringPass", Point::ScoringPass},
                                           RestartCase{"EliminationPass", Point::EliminationPass},
                                           RestartCase{"BetweenTurnsPlayerStarted", Point::AfterLateAdvance},
                                           RestartCase{"BetweenTurnsComputerStarted", Point::AfterEarlyAdvance},
                                           RestartCase{"AfterTheLastChance", Point::AfterLastChance}),
                         NameOf);

TEST(QuitDuringAGame, LeavesNoGameInProgressBehind) {
    ScriptedPlayer player;
    State.OpponentEnabled = false;
    // Queued before StartGame, which does not return until the game is over. The exit is then
    // confirmed during the running game, and the flag must be cleared on that way out too.
    player.ConfirmExit();
    StartGame();
    EXPECT_TRUE(player.terminated);
    EXPECT_FALSE(State.GameInProgress);
    EXPECT_EQ(State.WinCount, 0);
}

} // namespace
