// Cleaning the browser's cache on the player's request: its URL cache
// entries and the files left in its folder.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The URL cache, cookies excepted, then whatever its folder still holds.
void CleanBrowserCache();

// Empties a folder (given without a trailing backslash), depth first,
// leaving "desktop.ini" files and never following links out of it; the
// folder itself stays. FALSE when it cannot be listed. onListed, a test's
// hook, runs each time a folder has been listed, before anything in it goes.
BOOL DeleteFolderContents(const std::wstring& folder,
                          const std::function<void(const std::wstring&)>& onListed = nullptr);
