// Keys typed as a player types them: through the system's input queue, so
// that hot keys and focus handling see them.
#pragma once

// Ctrl+1: pressed and released.
void PressCtrlOne();
