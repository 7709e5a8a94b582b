// Private messages of the client. A message that carries text carries in
// wParam a heap std::wstring* that the receiving handler owns and deletes;
// when such a message cannot be posted, its sender deletes the string. The
// three functions at the end are the only ones that do either.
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

// Posts a copy of text to hWnd as message's wParam. False when it could not
// be posted (no window, a full queue, no memory): nothing is left behind.
bool PostText(HWND hWnd, UINT message, const std::wstring& text);
// The text that PostText put into a message's wParam; whoever handles the
// message owns it from here on. Null for a message that carries none.
std::unique_ptr<std::wstring> TakeText(WPARAM wParam);
// Frees the text of every such message still queued for hWnd: the queue
// entries of a window that is being destroyed are dropped with it.
void DiscardQueuedText(HWND hWnd, UINT message);
