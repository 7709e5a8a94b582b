#include "game/UrlCache.h"

#include "framework/Handles.h"

#include <wininet.h>

#include <vector>

namespace {

// The buffer holds exactly the size the platform asked for; an entry is
// only read through it once a call has filled it.
INTERNET_CACHE_ENTRY_INFOW* EntryIn(std::vector<BYTE>& buffer)
{
    return buffer.size() >= sizeof(INTERNET_CACHE_ENTRY_INFOW)
               ? reinterpret_cast<INTERNET_CACHE_ENTRY_INFOW*>(buffer.data())
               : nullptr;
}

// WinINet, loaded from System32 for the cleaning only: imported, it would
// be loaded at start-up, and by then the program's own folder, where anybody
// may have put a library of that name, comes first in the search.
struct UrlCacheApi {
    ScopedModule wininet{L"wininet.dll"};
    decltype(&::FindFirstUrlCacheEntryW) findFirst =
        wininet.proc<decltype(&::FindFirstUrlCacheEntryW)>("FindFirstUrlCacheEntryW");
    decltype(&::FindNextUrlCacheEntryW) findNext =
        wininet.proc<decltype(&::FindNextUrlCacheEntryW)>("FindNextUrlCacheEntryW");
    decltype(&::DeleteUrlCacheEntryW) deleteEntry =
        wininet.proc<decltype(&::DeleteUrlCacheEntryW)>("DeleteUrlCacheEntryW");
    decltype(&::FindCloseUrlCache) findClose = wininet.proc<decltype(&::FindCloseUrlCache)>("FindCloseUrlCache");

    bool ok() const { return findFirst && findNext && deleteEntry && findClose; }
};

// A walk over the cache's entries, closed however it ends.
class ScopedUrlCacheWalk {
public:
    ScopedUrlCacheWalk(const UrlCacheApi& api, INTERNET_CACHE_ENTRY_INFOW* pFirst, DWORD& size)
        : m_api(api), m_hFind(api.findFirst(nullptr, pFirst, &size))
    {
    }
    ~ScopedUrlCacheWalk()
    {
        if (m_hFind)
            m_api.findClose(m_hFind);
    }
    ScopedUrlCacheWalk(const ScopedUrlCacheWalk&) = delete;
    ScopedUrlCacheWalk& operator=(const ScopedUrlCacheWalk&) = delete;
    HANDLE get() const { return m_hFind; }

private:
    const UrlCacheApi& m_api;
    HANDLE m_hFind;
};

}  // namespace

BOOL ClearUrlCache()
{
    const UrlCacheApi api;
    if (!api.ok())
        return FALSE;
    DWORD size = 0;
    api.findFirst(nullptr, nullptr, &size);
    std::vector<BYTE> buffer(size);
    const ScopedUrlCacheWalk walk(api, EntryIn(buffer), size);
    if (!walk.get())
        return FALSE;

    for (;;) {
        INTERNET_CACHE_ENTRY_INFOW* entry = EntryIn(buffer);
        if (entry && !(entry->CacheEntryType & COOKIE_CACHE_ENTRY) && entry->lpszSourceUrlName)
            api.deleteEntry(entry->lpszSourceUrlName);

        // Asking without a buffer only reports the next entry's size; the
        // walk moves on with the call that fetches it.
        size = 0;
        api.findNext(walk.get(), nullptr, &size);
        buffer.assign(size, 0);
        if (!api.findNext(walk.get(), EntryIn(buffer), &size))
            break;
    }
    return TRUE;
}
