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

// A function looked up by name at run time: null where the library or the
// function is missing, as on a system older than the call.
template <typename Function>
Function LookUpFunction(HMODULE hLibrary, const char* name)
{
    return hLibrary && name ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(hLibrary, name)))
                            : nullptr;
}

// A function of a system library, for a call that some of the systems the
// program runs on lack:
//   static const auto call = LookUpSystemFunction<GetDpiForWindowCall>(L"user32.dll", "GetDpiForWindow");
// The library comes from System32 and is never freed, so the pointer may be
// kept for the process's life; loading one the process already has only
// counts it once more.
template <typename Function>
Function LookUpSystemFunction(const wchar_t* library, const char* name)
{
    return LookUpFunction<Function>(LoadSystemLibrary(library), name);
}
