// Keys typed as a player types them: through the system's input queue, so
// that hot keys and focus handling see them.
#pragma once

// Ctrl+1: pressed and released.
void PressCtrlOne();

// True when this process could take Ctrl+1 as a hot key right now, that is
// when no program holds it; gives it straight back.
bool CtrlOneIsFree();
