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
// The client's own page, shown when the portal cannot be reached: what
// failed (the portal, or the check of its identity), that the client tries
// again by itself, the words after the countdown's seconds, and the link
// that tries at once.
extern const std::wstring g_strPortalUnreachable;
extern const std::wstring g_strPortalUnverified;
extern const std::wstring g_strWillRetry;
extern const std::wstring g_strNoWayOn;
extern const std::wstring g_strSecondsToRetry;
extern const std::wstring g_strRetryLink;
