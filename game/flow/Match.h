// Starting a game and the match against the computer.
#pragma once

// The Start Game command. Runs the whole game inside the caller's handler.
// Chosen while a game loop runs, it only marks that game abandoned: the
// running loop unwinds at its next test point, counting nothing, and the
// outermost call then starts the new game.
void StartGame();

// Both sides guess in alternation until one finds the other's number (the
// side that did not start gets a last chance) or the answers contradict.
void PlayMatch();
