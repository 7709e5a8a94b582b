// The texts the client shows or matches. Built before the application object
// starts and never changed; a window that shows one keeps its own copy.
#pragma once

#include <string>

// Lower case: it is searched for in lower-cased addresses.
extern const std::wstring g_strHandOverMarker;
// Tooltips of the game window's title-bar buttons: close, minimise, settings, hide.
extern const std::wstring g_strTitleButtonTips[4];
extern const std::wstring g_strGameTitle;
extern const std::wstring g_strRefreshItem;
extern const std::wstring g_strClearCacheItem;
extern const std::wstring g_strTrayTip;
extern const std::wstring g_strMainWindowTitle;
