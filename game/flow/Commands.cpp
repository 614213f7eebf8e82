#include "Commands.h"

#include "Platform.h"
#include "ProgramState.h"

void RequestQuit() {
    // A game loop between two turns (WaitingForPlayer false) is still on the
    // stack; ending the message loop alone would leave it running, so it is
    // told to stop as well.
    if (State.WaitingForPlayer || State.GameLoopRunning)
        State.QuitRequested = true;
    else
        Ui().Terminate();
}

void GuessButtonPressed() { State.GuessEntered = true; }

bool OptionsAllowed() { return !State.GameInProgress; }
