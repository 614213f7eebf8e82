/*
 * Pairs a way of picking a guess with a way of narrowing the candidates for each computer
 * strength. The players hold no data of their own and pick from the shared State, so
 * State.Candidates must be filled before a guess is asked for.
 */
#include "ComputerPlayer.h"

#include "CandidateList.h"
#include "DeepThought.h"
#include "Elimination.h"
#include "ProgramState.h"

namespace {

class Beginner final : public ComputerPlayer {
public:
    std::int16_t ChooseGuess() override { return PickRandomCandidate(State.Candidates); }
    void Eliminate(std::int16_t hits, std::int16_t bulls) override { BeginnerFilter(hits, bulls); }
};

// Picks exactly as Beginner does; only the filter differs.
class Master final : public ComputerPlayer {
public:
    std::int16_t ChooseGuess() override { return PickRandomCandidate(State.Candidates); }
    void Eliminate(std::int16_t hits, std::int16_t bulls) override { ExactFilter(hits, bulls); }
};

class DeepThought final : public ComputerPlayer {
public:
    std::int16_t ChooseGuess() override { return DeepThoughtGuess(); }
    void Eliminate(std::int16_t hits, std::int16_t bulls) override { ExactFilter(hits, bulls); }
};

} // namespace

std::unique_ptr<ComputerPlayer> MakeComputerPlayer(std::int16_t computerType) {
    switch (computerType) {
    case 0: return std::make_unique<Beginner>();
    case 2: return std::make_unique<DeepThought>();
    // Any value other than 0 and 2 plays as Master, so the caller never gets a null pointer.
    default: return std::make_unique<Master>();
    }
}
