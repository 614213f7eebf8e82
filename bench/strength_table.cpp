// How strong is the computer? At each strength it plays its side of a match
// against every one of the 4536 possible secret numbers, rated honestly,
// and the number of guesses it needs is tallied.
//
//   zemlok_strength_table [--seed N] [--every K]
//
// Each game is seeded from the seed and the secret, so a game replays alike
// whether it runs in the full table or in a sample (--every K plays every
// K-th secret only).
#include "CandidateList.h"
#include "ComputerPlayer.h"
#include "ComputerTurn.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "QuietPlatform.h"
#include "Random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
    int guesses = 0;
    double slowestTurnMs = 0;
    int slowestTurn = 0;
    bool aborted = false;
};

// The computer's side of one match: its k-th guess is made at TurnNumber k,
// as in a match whoever starts.
Game PlayComputerSide(QuietPlatform& platform, std::int16_t computerType, std::int16_t secret) {
    State.ComputerType = computerType;
    State.ComputerSolved = false;
    State.GameAborted = false;
    State.PoorFirstAnswer = false;
    BuildCandidates(State.Candidates);
    platform.SetPlayerSecret(secret);
    Game game;
    const auto computer = MakeComputerPlayer(computerType);
    for (State.TurnNumber = 1;; ++State.TurnNumber) {
        const auto start = Clock::now();
        ComputerTurn(*computer);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (ms > game.slowestTurnMs) {
            game.slowestTurnMs = ms;
            game.slowestTurn = State.TurnNumber;
        }
        if (State.ComputerSolved || State.GameAborted) break;
    }
    game.guesses = State.TurnNumber;
    game.aborted = State.GameAborted;
    return game;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 20260101;
    int every = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 0);
        if (std::strcmp(argv[i], "--every") == 0) every = std::max(1, std::atoi(argv[i + 1]));
    }
    QuietPlatform platform;
    std::vector<std::int16_t> secrets;
    for (std::int16_t v = 1023; v <= 9876; ++v)
        if (HasDistinctDigits(v)) secrets.push_back(v);

    std::printf("Seed %llu, %s secret numbers (%zu games per strength)\n\n", static_cast<unsigned long long>(seed),
                every == 1 ? "all" : ("every " + std::to_string(every) + "th of the").c_str(),
                (secrets.size() + static_cast<std::size_t>(every) - 1) / static_cast<std::size_t>(every));
    const char* names[3] = {"Beginner", "Master", "Deep Thought"};
    for (std::int16_t type = 0; type <= 2; ++type) {
        std::map<int, int> distribution;
        long total = 0;
        int games = 0, worst = 0, worstSecret = 0, aborted = 0;
        Game slowest;
        int slowestSecret = 0;
        const auto start = Clock::now();
        for (std::size_t i = 0; i < secrets.size(); i += static_cast<std::size_t>(every)) {
            RandSeed(seed * 10007 + static_cast<std::uint64_t>(secrets[i]));
            const Game game = PlayComputerSide(platform, type, secrets[i]);
            if (game.aborted) ++aborted;
            ++distribution[game.guesses];
            total += game.guesses;
            ++games;
            if (game.guesses > worst) {
                worst = game.guesses;
                worstSecret = secrets[i];
            }
            if (game.slowestTurnMs > slowest.slowestTurnMs) {
                slowest = game;
                slowestSecret = secrets[i];
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%s: average %.3f guesses, worst %d (secret %d), run %.1f s\n", names[type],
                    static_cast<double>(total) / games, worst, worstSecret, seconds);
        std::printf("  slowest computer turn: %.2f ms (turn %d against %d)\n", slowest.slowestTurnMs,
                    slowest.slowestTurn, slowestSecret);
        if (aborted) std::printf("  aborted (no candidate left): %d\n", aborted);
        std::printf("  guesses:games");
        for (const auto& [guesses, count] : distribution) std::printf(" %d:%d", guesses, count);
        std::printf("\n\n");
    }
    return 0;
}
