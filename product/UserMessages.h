// Private messages of the client. A message that carries text carries in
// wParam a heap std::wstring* that the receiving handler owns and deletes;
// when such a message cannot be posted, its sender deletes the string.
#pragma once

#include <windows.h>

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
