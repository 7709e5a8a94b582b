#include "sound/RecordFile.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"

#include <utility>
#include <vector>

namespace {

bool IsNothingThere(DWORD error)
{
    // ERROR_DIRECTORY: a file stands where a folder of the path should be.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY;
}

std::wstring FullPath(const std::wstring& path)
{
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, &full[0], nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    return full;
}

std::wstring FinalPath(HANDLE hFile)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(hFile, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        buffer.resize(length + 1);
    }
}

// Whether the open object is what stands at path itself: no reparse point,
// and the system finds it under that name in that folder. A link that Wine
// follows without a word shows here as its target's name.
bool IsTheNameItself(HANDLE hFile, const std::wstring& path)
{
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(hFile, FileAttributeTagInfo, &tag, sizeof(tag)) ||
        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    const std::wstring full = FullPath(path);
    const size_t slash = full.find_last_of(L'\\');
    if (slash == std::wstring::npos)
        return false;
    // The folder's own links (a drive mapped, a profile moved) are the
    // player's business: its name is compared as the system resolves it.
    const ScopedHandle folder(::CreateFileW(full.substr(0, slash + 1).c_str(), FILE_READ_ATTRIBUTES,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder.ok())
        return false;
    std::wstring expected = FinalPath(folder.get());
    const std::wstring found = FinalPath(hFile);
    if (expected.empty() || found.empty())
        return false;
    if (expected.back() != L'\\')
        expected += L'\\';
    expected += full.substr(slash + 1);
    return ::CompareStringOrdinal(expected.c_str(), static_cast<int>(expected.size()), found.c_str(),
                                  static_cast<int>(found.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

CRecordFile::CRecordFile(std::wstring path) : m_path(std::move(path)) {}

CRecordFile::Found CRecordFile::Read(DWORD largest, std::string* pBytes) const
{
    const ScopedHandle file(::CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.ok()) {
        const DWORD error = ::GetLastError();
        if (IsNothingThere(error))
            return Found::kNothing;
        return error == ERROR_SHARING_VIOLATION ? Found::kLocked : Found::kUnreadable;
    }
    if (!IsTheNameItself(file.get(), m_path))
        return Found::kUnreadable;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 || size.QuadPart > largest)
        return Found::kUnreadable;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() &&
        (!::ReadFile(file.get(), &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()))
        return Found::kUnreadable;
    if (pBytes)
        *pBytes = std::move(bytes);
    return Found::kRead;
}

bool CRecordFile::Replace(const std::string& bytes) const
{
    const std::wstring temporary = m_path + L".new";
    // What a run that ended half-way left; whatever else stands there is
    // not ours to write through.
    if (!Remove(temporary))
        return false;
    // A new file or none: never an existing name, never a link's target.
    ScopedHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!TraceIfZero(file.ok(), L"CreateFileW, ", temporary))
        return false;
    DWORD written = 0;
    // On the disk before it takes the name: a power cut after the rename
    // must not leave a name over bytes that never arrived.
    const bool complete =
        TraceIfZero(::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr),
                    L"WriteFile, ", temporary) &&
        written == bytes.size() && TraceIfZero(::FlushFileBuffers(file.get()), L"FlushFileBuffers, ", temporary);
    // The rename replaces the name, a link standing there included, and
    // never writes into what it names.
    if (!TraceIfZero(file.Close(), L"CloseHandle, ", temporary) || !complete ||
        !TraceIfZero(
            ::MoveFileExW(temporary.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH),
            L"MoveFileExW to ", m_path)) {
        Remove(temporary);
        return false;
    }
    return true;
}

bool CRecordFile::Remove(const std::wstring& path)
{
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (IsNothingThere(error))
            return true;
        TraceW(L"GetFileAttributesW, ", path, L" failed, error ", error);
        return false;
    }
    // The attribute and the removal go through one handle, checked first:
    // by name, either could reach a link's target.
    const ScopedHandle file(::CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                          nullptr));
    if (!file.ok()) {
        const DWORD error = ::GetLastError();
        if (IsNothingThere(error))
            return true;
        TraceW(L"CreateFileW to remove ", path, L" failed, error ", error);
        return false;
    }
    if (!IsTheNameItself(file.get(), path)) {
        TraceW(L"not removed, a link: ", path);
        return false;
    }
    FILE_BASIC_INFO basic{};
    if (TraceIfZero(::GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof(basic)),
                    L"GetFileInformationByHandleEx, ", path) &&
        (basic.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
        // A read-only file cannot be marked for removal; the times, left at
        // zero, stay as they are.
        FILE_BASIC_INFO writable{};
        writable.FileAttributes = basic.FileAttributes & ~FILE_ATTRIBUTE_READONLY;
        if (writable.FileAttributes == 0)
            writable.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        TraceIfZero(::SetFileInformationByHandle(file.get(), FileBasicInfo, &writable, sizeof(writable)),
                    L"clearing the read-only attribute of ", path);
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    return TraceIfZero(::SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition,
                                                    sizeof(disposition)),
                       L"removing ", path) != FALSE;
}
