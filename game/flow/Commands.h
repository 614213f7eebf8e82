// What the main window's commands do to the game once the window has done
// its part (Enter Guess was pressed, Options chosen). Kept here so that the
// scripted player of the tests and the real window share one rule; the
// commands that start and end games are in Lifecycle.h.
#pragma once

// Enter Guess pressed: the guess dialog is about to open.
void GuessButtonPressed();

// Options may open only while no game is in progress.
bool OptionsAllowed();
