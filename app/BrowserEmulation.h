// The document mode the embedded browser engine uses for this program. The
// engine reads it per executable file name when the first browser control of
// the process starts; without it the portal's pages would be rendered like a
// very old browser's, whatever they declare.
#pragma once

// Sets the newest engine's standards mode for the running program (per user,
// per program); once per process, before the first browser control.
void WriteBrowserEmulation();
