#include "Commands.h"

#include "ProgramState.h"

void GuessButtonPressed() { State.GuessEntered = true; }

bool OptionsAllowed() { return !State.GameInProgress; }
