// Cleaning the browser's cache on the player's request: its URL cache
// entries and the files left in its folder.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The URL cache, cookies excepted, then whatever its folder still holds.
void CleanBrowserCache();

// Empties a folder (given without a trailing backslash), depth first,
// leaving "desktop.ini" files; the folder itself stays. A link goes as a
// link: what it points to keeps its content and its attributes, and a link
// that cannot be removed without its target (a host's link to a folder,
// under Wine) stays. A file with another name elsewhere (a hard link) keeps
// its attributes: read-only, its name goes only where the system removes
// one name of a read-only file (Windows 10 1809 and later), else it stays.
// FALSE when the folder cannot be listed. onListed, a test's hook, runs each
// time a folder has been listed, before anything in it goes.
BOOL DeleteFolderContents(const std::wstring& folder,
                          const std::function<void(const std::wstring&)>& onListed = nullptr);
