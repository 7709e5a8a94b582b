#include "game/CacheCleaning.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"
#include "game/UrlCache.h"

#include <shlobj.h>

#include <vector>

namespace {

bool IsDesktopIni(const wchar_t* name)
{
    return ::CompareStringOrdinal(name, -1, L"desktop.ini", -1, TRUE) == CSTR_EQUAL;
}

// A file or folder opened, by default as the name itself rather than what a
// link makes of it.
class ScopedEntryHandle {
public:
    enum Links { kLinkItself, kFollowLink };

    ScopedEntryHandle(const std::wstring& path, DWORD access, Links links = kLinkItself)
        : m_file(::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS | (links == kLinkItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
                               nullptr))
    {
    }
    bool ok() const { return m_file.ok(); }
    HANDLE get() const { return m_file.get(); }

private:
    ScopedHandle m_file;
};

// Where the system says an open name leads; empty when it cannot say.
std::wstring FinalPathOf(HANDLE hFile)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(hFile, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                         FILE_NAME_NORMALIZED);
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        buffer.resize(length + 1);
    }
}

// The folder as it is listed: a cache folder that the player has moved
// elsewhere behind a link is emptied where it really is.
std::wstring FinalPathOfFolder(const std::wstring& folder)
{
    const ScopedEntryHandle entry(folder, FILE_READ_ATTRIBUTES, ScopedEntryHandle::kFollowLink);
    return entry.ok() ? FinalPathOf(entry.get()) : std::wstring();
}

// What one name in the folder is, asked of the name itself: a link is not
// followed, and reading attributes is all that is asked for, which no
// sharing the browser holds a cache file with refuses.
struct Entry {
    bool opened = false;
    DWORD attributes = 0;
    DWORD links = 0;
    // The name resolves to a place outside the folder, or to another name in
    // it: Wine reports a host's link so, as the file or folder it points to,
    // and every removal by that name or through its handle hits the target.
    bool leadsElsewhere = false;
};

Entry Inspect(const std::wstring& full, const std::wstring& expectedFinalPath)
{
    Entry entry;
    const ScopedEntryHandle handle(full, FILE_READ_ATTRIBUTES);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle.ok() || !::GetFileInformationByHandle(handle.get(), &information))
        return entry;
    entry.opened = true;
    entry.attributes = information.dwFileAttributes;
    entry.links = information.nNumberOfLinks;
    if (!expectedFinalPath.empty()) {
        const std::wstring finalPath = FinalPathOf(handle.get());
        entry.leadsElsewhere =
            !finalPath.empty() && ::CompareStringOrdinal(finalPath.c_str(), static_cast<int>(finalPath.size()),
                                                         expectedFinalPath.c_str(),
                                                         static_cast<int>(expectedFinalPath.size()),
                                                         TRUE) != CSTR_EQUAL;
    }
    return entry;
}

// Under Wine a rename onto a name replaces whatever the name is, a host's
// link included, where a deletion would follow the link: an empty file of
// our own takes the link's place, and then goes as any file does.
void ReplaceLinkAndDelete(const std::wstring& folder, const std::wstring& full)
{
    wchar_t standIn[MAX_PATH] = {};
    if (!TraceIfZero(::GetTempFileNameW(folder.c_str(), L"qlm", 0, standIn), L"GetTempFileNameW in the cache"))
        return;
    if (TraceIfZero(::MoveFileExW(standIn, full.c_str(), MOVEFILE_REPLACE_EXISTING), L"MoveFileExW over a link"))
        TraceIfZero(::DeleteFileW(full.c_str()), L"DeleteFileW, a link's stand-in");
    else
        TraceIfZero(::DeleteFileW(standIn), L"DeleteFileW, a link's stand-in");
}

// A read-only file with another name somewhere: clearing its attribute would
// clear it for every name. Windows 10 (1809) and later remove the one name
// regardless of the attribute; the headers for Windows 7 do not declare that.
void DeleteNameOfReadOnlyFile(const std::wstring& full)
{
    constexpr FILE_INFO_BY_HANDLE_CLASS kDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
    constexpr DWORD kDelete = 0x1, kPosixSemantics = 0x2, kIgnoreReadOnlyAttribute = 0x10;
    const ScopedEntryHandle handle(full, DELETE);
    if (!handle.ok())
        return;
    DWORD flags = kDelete | kPosixSemantics | kIgnoreReadOnlyAttribute;
    // Older systems and Wine refuse the call: the name stays, and so does the
    // attribute.
    ::SetFileInformationByHandle(handle.get(), kDispositionInfoEx, &flags, sizeof(flags));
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
    // Where each name in the folder would lead if it were what it says; a
    // system that cannot say leaves links to their attributes alone.
    const std::wstring folderFinalPath = FinalPathOfFolder(folder);
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L".." || IsDesktopIni(name.c_str()))
            continue;
        const std::wstring full = folder + L"\\" + name;

        // A link is judged by itself, never by what it points to: it is not
        // entered and its target's attributes are not touched. Asking again
        // also catches a folder swapped for a link since it was listed.
        const Entry entry = Inspect(full, folderFinalPath.empty() ? std::wstring() : folderFinalPath + L"\\" + name);
        if (!entry.opened)
            continue;
        const bool isFolder = (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool isLink = ((found.dwFileAttributes | entry.attributes) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;

        if (entry.leadsElsewhere) {
            // A folder that resolves elsewhere cannot be removed alone: under
            // Wine RemoveDirectoryW would take an empty target with it. It stays.
            if (!isFolder)
                ReplaceLinkAndDelete(folder, full);
        } else if (isFolder) {
            if (!isLink)
                DeleteFolderContents(full, onListed);
            ::RemoveDirectoryW(full.c_str());
        } else if (!isLink && entry.links > 1 && (entry.attributes & FILE_ATTRIBUTE_READONLY)) {
            DeleteNameOfReadOnlyFile(full);
        } else {
            // Only a file with no other name has its attribute cleared.
            if (!isLink && entry.links <= 1 && (entry.attributes & FILE_ATTRIBUTE_READONLY))
                ::SetFileAttributesW(full.c_str(), entry.attributes & ~FILE_ATTRIBUTE_READONLY);
            ::DeleteFileW(full.c_str());
        }
    } while (::FindNextFileW(listing.get(), &found));
    return TRUE;
}
