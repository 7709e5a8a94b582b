#include "game/UrlCache.h"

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

// A walk over the cache's entries, closed however it ends.
class ScopedUrlCacheWalk {
public:
    ScopedUrlCacheWalk(INTERNET_CACHE_ENTRY_INFOW* pFirst, DWORD& size)
        : m_hFind(::FindFirstUrlCacheEntryW(nullptr, pFirst, &size))
    {
    }
    ~ScopedUrlCacheWalk()
    {
        if (m_hFind)
            ::FindCloseUrlCache(m_hFind);
    }
    ScopedUrlCacheWalk(const ScopedUrlCacheWalk&) = delete;
    ScopedUrlCacheWalk& operator=(const ScopedUrlCacheWalk&) = delete;
    HANDLE get() const { return m_hFind; }

private:
    HANDLE m_hFind;
};

}  // namespace

BOOL ClearUrlCache()
{
    DWORD size = 0;
    ::FindFirstUrlCacheEntryW(nullptr, nullptr, &size);
    std::vector<BYTE> buffer(size);
    const ScopedUrlCacheWalk walk(EntryIn(buffer), size);
    if (!walk.get())
        return FALSE;

    for (;;) {
        INTERNET_CACHE_ENTRY_INFOW* entry = EntryIn(buffer);
        if (entry && !(entry->CacheEntryType & COOKIE_CACHE_ENTRY) && entry->lpszSourceUrlName)
            ::DeleteUrlCacheEntryW(entry->lpszSourceUrlName);

        // Asking without a buffer only reports the next entry's size; the
        // walk moves on with the call that fetches it.
        size = 0;
        ::FindNextUrlCacheEntryW(walk.get(), nullptr, &size);
        buffer.assign(size, 0);
        if (!::FindNextUrlCacheEntryW(walk.get(), EntryIn(buffer), &size))
            break;
    }
    return TRUE;
}
