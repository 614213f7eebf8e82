// What the main window's commands do to the game once the window has done
// its part (the Exit confirmation was answered Yes, the window is closing,
// Enter Guess was pressed). Kept here so that the scripted player of the
// tests and the real window share one rule.
#pragma once

// Exit answered Yes, or the main window closing. While a game loop runs the
// request is left to the loop, which stops at its next test point and ends
// the program; otherwise the framework is asked to end it.
void RequestQuit();

// Enter Guess pressed: the guess dialog is about to open.
void GuessButtonPressed();

// Options may open only while no game is in progress.
bool OptionsAllowed();
