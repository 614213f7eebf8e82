// One guess of the computer in a match: choose it by the strength, announce
// it, take the player's rating from the answer dialog, narrow the
// candidates, and end the match as aborted when no candidate is left.
#pragma once

class ComputerPlayer;

// computer is the strength the match is played at (made once per match by
// MakeComputerPlayer); a test may hand in one of its own.
void ComputerTurn(ComputerPlayer& computer);
