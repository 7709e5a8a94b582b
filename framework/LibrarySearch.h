// Where the process finds the libraries it loads by name. A program that
// players run from their downloads folder must never take a library from
// there, nor from whatever folder is current: only from System32.
#pragma once

#include <windows.h>

// Restricts every later search for a library by name, the program's own and
// those of the components it hosts (the browser engine and its helpers), to
// System32, and takes the current folder out of the search. Runs first
// thing at start-up, before any library is loaded by name.
void RestrictLibrarySearchToSystem();

// A system library by its file name, from System32 whatever the search path
// holds; null when it is not there. The caller frees it.
HMODULE LoadSystemLibrary(const wchar_t* name);
