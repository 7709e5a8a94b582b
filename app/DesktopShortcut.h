// The shortcut on the current user's desktop that starts the running
// executable. It is written again at every start, unless the program runs
// from the desktop folder itself. Every failure is silent: a shortcut that
// cannot be written is simply not there.
#pragma once

#include "framework/ExecutablePath.h"

#include <windows.h>
#include <shobjidl.h>

#include <functional>
#include <string>

// Points `link` at `target` with an empty description and saves it as
// `linkPath`, replacing any file of that name. Takes over the caller's
// reference to `link`. Returns the status of the save.
HRESULT CreateShortcut(IShellLinkW* link, const std::wstring& target, const std::wstring& linkPath);
// Tells the shell that `linkPath` was created and that its folder changed;
// returns once the shell has taken both notices.
void NotifyShellOfShortcut(const std::wstring& linkPath);

// Writes the desktop shortcut to the running executable.
void EnsureDesktopShortcut();
// The start-up check: writes the shortcut unless the executable's folder is
// the desktop folder, compared case-sensitively. No desktop folder, no shortcut.
void CheckDesktopShortcut();

// Where the shortcut's inputs come from. The forms above use the system's;
// these let a caller put in its own.
// Fills `folder` with the desktop folder; a negative result means there is none.
using DesktopFolderLookup = std::function<HRESULT(std::wstring& folder)>;
// Makes a new shell link object and hands its one reference to the caller.
using ShellLinkFactory = std::function<HRESULT(IShellLinkW** link)>;

HRESULT FindDesktopFolder(std::wstring& folder);
HRESULT CreateShellLink(IShellLinkW** link);

void EnsureDesktopShortcut(const std::wstring& executablePath, const DesktopFolderLookup& findDesktopFolder,
                           const ShellLinkFactory& createShellLink);
void CheckDesktopShortcut(const std::wstring& executablePath, const DesktopFolderLookup& findDesktopFolder,
                          const ShellLinkFactory& createShellLink);
