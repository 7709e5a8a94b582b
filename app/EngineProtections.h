// The protections a browser turns on for its own pages, turned on for the
// browser engine this program hosts. The engine leaves them off in a
// program that does not ask: a hosting program might have pages of its own
// that need the old behaviour, which ours do not.
#pragma once

// Turns them on for this process only, through the engine's own call: the
// registry is not touched, so no other program and no later run of this one
// is affected. Once per process, before the first browser control.
void TurnOnEngineProtections();
