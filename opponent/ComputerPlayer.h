// The computer at one strength: how it picks its guess and how it narrows
// the candidates after the player's answer. Made by MakeComputerPlayer from
// the option ComputerType.
//
//   const auto computer = MakeComputerPlayer(State.ComputerType); // once a match
//   ComputerTurn(*computer);                                       // each turn
#pragma once

#include <cstdint>
#include <memory>

class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // The guess for State.TurnNumber. Worthless once the game must stop.
    virtual std::int16_t ChooseGuess() = 0;

    // Removes the candidates that the answer to State.ComputerGuess rules out.
    virtual void Eliminate(std::int16_t hits, std::int16_t bulls) = 0;
};

// 0 "Beginner ": a random candidate, narrowed only on sums 4 and 0;
// 1 "Master": a random candidate, narrowed exactly;
// 2 "Deep Thought": the best-scored candidate, narrowed exactly.
std::unique_ptr<ComputerPlayer> MakeComputerPlayer(std::int16_t computerType);
