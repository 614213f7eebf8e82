// The four ends of a match. Each tells the result, counts it, and puts the
// main window back into its between-games look.
#pragma once

void MatchWon();
void MatchLost();
void MatchTied();
// The computer's turn has already said "Liar!!!!!!"; nothing is counted and
// GameAborted stays set.
void MatchAborted();
