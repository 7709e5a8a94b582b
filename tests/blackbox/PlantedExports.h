/* What each planted library stands in for: its file name and every name the
   program imports from it or looks up in it. */
#pragma once

#if defined(PLANTED_WININET)
#define PLANTED_FILE L"wininet.dll"
#define PLANTED_EXPORTS(X) \
    X(DeleteUrlCacheEntryW) X(FindCloseUrlCache) X(FindFirstUrlCacheEntryW) X(FindNextUrlCacheEntryW)
#elif defined(PLANTED_COMCTL32)
#define PLANTED_FILE L"comctl32.dll"
#define PLANTED_EXPORTS(X) X(InitCommonControlsEx) X(_TrackMouseEvent)
#else
#error "which library does this one stand in for?"
#endif
