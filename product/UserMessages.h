// Private messages of the client. A message that carries text carries in
// wParam a heap std::wstring* that the receiving handler owns and deletes;
// when such a message cannot be posted, its sender deletes the string. The
// three functions at the end are the only ones that do either.
//
// Any program on the desktop can post these numbers to the client's
// top-level windows, with any wParam. So every payload PostText makes is
// kept in one process-wide list, with the window and the message it went
// to, from before it is posted until it is taken: TakeText gives back only
// a payload on that list, once, and a wParam that is not on it (another
// program's number, zero, a payload taken already) is no text at all.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

// To the main window: a page of the login page control finished loading.
constexpr UINT WM_LOGIN_PAGE_LOADED = WM_USER + 30;
// To the main window: wParam is the intercepted game address, lower-cased.
constexpr UINT WM_GAME_HANDOVER = WM_USER + 31;
// To the main window: hide or show the client.
constexpr UINT WM_TOGGLE_SHOW = WM_USER + 32;
// From the shell, for the tray icon: wParam the icon id, lParam the mouse message.
constexpr UINT WM_TRAY_NOTIFY = WM_USER + 33;
// To the game window: wParam is the game page's new title.
constexpr UINT WM_GAME_TITLE = WM_USER + 34;

// Posts a copy of text to hWnd as message's wParam, listed as a live payload
// for that window and message first. False when it could not be posted (no
// window, a full queue, no memory): nothing is left behind, on the list or
// on the heap. Safe from any thread.
bool PostText(HWND hWnd, UINT message, const std::wstring& text);
// The text that PostText put into the wParam of `message` to hWnd; whoever
// handles the message owns it from here on, and it leaves the list. Null,
// and traced, for a wParam that is no live payload of PostText for that
// window and message: whoever posted it, the handler has nothing to do.
// Safe from any thread.
std::unique_ptr<std::wstring> TakeText(HWND hWnd, UINT message, WPARAM wParam);
// Frees the text of every such message still queued for hWnd: the queue
// entries of a window that is being destroyed are dropped with it. Taken
// through TakeText, so only the process's own payloads are freed.
void DiscardQueuedText(HWND hWnd, UINT message);
