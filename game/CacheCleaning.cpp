#include "game/CacheCleaning.h"

#include "framework/Handles.h"
#include "game/UrlCache.h"

#include <shlobj.h>

namespace {

bool IsDesktopIni(const wchar_t* name)
{
    return ::CompareStringOrdinal(name, -1, L"desktop.ini", -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

void CleanBrowserCache()
{
    ClearUrlCache();
    wchar_t folder[MAX_PATH] = {};
    if (::SHGetSpecialFolderPathW(nullptr, folder, CSIDL_INTERNET_CACHE, FALSE))
        DeleteFolderContents(folder);
}

BOOL DeleteFolderContents(const std::wstring& folder, const std::function<void(const std::wstring&)>& onListed)
{
    // "\*.*" alone would list the root of the current drive.
    if (folder.empty())
        return FALSE;
    WIN32_FIND_DATAW found{};
    // Closed on every way out: the caller removes this folder next, which an
    // open listing would hold on to.
    const ScopedFindFile listing((folder + L"\\*.*").c_str(), found);
    if (!listing.ok())
        return FALSE;
    if (onListed)
        onListed(folder);
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L".." || IsDesktopIni(name.c_str()))
            continue;
        const std::wstring full = folder + L"\\" + name;

        // A link is judged by itself, never by what it points to: it is not
        // entered and its target's attributes are not touched. Asking again
        // also catches a folder swapped for a link since it was listed.
        const DWORD attributes = ::GetFileAttributesW(full.c_str());
        const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
                            (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT));
        if (!isLink && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            ::SetFileAttributesW(full.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);

        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!isLink)
                DeleteFolderContents(full, onListed);
            ::RemoveDirectoryW(full.c_str());
        } else {
            ::DeleteFileW(full.c_str());
        }
    } while (::FindNextFileW(listing.get(), &found));
    return TRUE;
}
