// The match against the computer; Start Game, which runs it, is in
// Lifecycle.h.
#pragma once

// Both sides guess in alternation until one finds the other's number (the
// side that did not start gets a last chance) or the answers contradict.
void PlayMatch();
