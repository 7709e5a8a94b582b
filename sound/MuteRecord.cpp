#include "sound/MuteRecord.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"
#include "sound/RecordFile.h"

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <utility>

namespace {

// Text, one item a line, so that a player who finds the file can read it.
const wchar_t kHeading[] = L"muted audio sessions, version 1";
const wchar_t kWriterItem[] = L"writer ";
const wchar_t kSessionItem[] = L"session ";
const wchar_t kDeviceItem[] = L"device ";
// A record is a few hundred bytes; anything far larger is not one.
constexpr DWORD kLargestRecord = 64 * 1024;
// Beside a record that was given back and could not be removed.
const wchar_t kGivenBackSuffix[] = L".given-back";

ULONGLONG StartTimeOf(HANDLE hProcess)
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(hProcess, &created, &exited, &kernel, &user))
        return 0;
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// "muted-sound.txt" as "muted-sound" and ".txt".
std::pair<std::wstring, std::wstring> StemAndExtension(const std::wstring& name)
{
    const size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return {name, std::wstring()};
    return {name.substr(0, dot), name.substr(dot)};
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_EQUAL;
}

// A writer's own record beside the one at path: the stem, "-", a process id
// and the extension.
bool IsOwnRecordName(const std::wstring& name, const std::wstring& stem, const std::wstring& extension)
{
    const size_t digits = name.size() - std::min(name.size(), stem.size() + 1 + extension.size());
    if (digits == 0 || digits > 10 || !SameName(name.substr(0, stem.size() + 1), stem + L"-") ||
        !SameName(name.substr(name.size() - extension.size()), extension))
        return false;
    const std::wstring id = name.substr(stem.size() + 1, digits);
    return id.find_first_not_of(L"0123456789") == std::wstring::npos;
}

void RemoveFolderIfEmpty(const std::wstring& folder)
{
    if (folder.empty())
        return;
    WIN32_FIND_DATAW found{};
    const ScopedFindFile find((folder + L"\\*").c_str(), found);
    if (!find.ok())
        return;
    do {
        if (std::wcscmp(found.cFileName, L".") != 0 && std::wcscmp(found.cFileName, L"..") != 0)
            return;
    } while (::FindNextFileW(find.get(), &found));
    CRecordFile::Remove(folder);
}

std::string ToUtf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string result(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &result[0], size, nullptr,
                              nullptr);
    return result;
}

// Empty for text that is not UTF-8 (the caller refuses the record then).
std::wstring FromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
    std::wstring result(static_cast<size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), &result[0],
                              size);
    return result;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix, std::wstring* pRest)
{
    const size_t length = std::wcslen(prefix);
    if (text.compare(0, length, prefix) != 0)
        return false;
    *pRest = text.substr(length);
    return true;
}

// Decimal digits only, the whole of text.
bool ParseNumber(const std::wstring& text, ULONGLONG* pValue)
{
    if (text.empty() || text.size() > 20 || text.find_first_not_of(L"0123456789") != std::wstring::npos)
        return false;
    wchar_t* pEnd = nullptr;
    *pValue = std::wcstoull(text.c_str(), &pEnd, 10);
    return pEnd && *pEnd == L'\0';
}

bool ParseWriter(const std::wstring& text, CMuteRecord::Process* pWriter)
{
    const size_t space = text.find(L' ');
    ULONGLONG id = 0, started = 0;
    if (space == std::wstring::npos || !ParseNumber(text.substr(0, space), &id) || id == 0 || id > MAXDWORD ||
        !ParseNumber(text.substr(space + 1), &started))
        return false;
    pWriter->id = static_cast<DWORD>(id);
    pWriter->startTime = started;
    return true;
}

bool ParseGuid(const std::wstring& text, GUID* pGuid)
{
    // The braced form only: the platform's parser would also look names up.
    return text.size() == 38 && text.front() == L'{' && text.back() == L'}' &&
           SUCCEEDED(::IIDFromString(text.c_str(), pGuid));
}

bool Parse(const std::wstring& text, CMuteRecord::Contents* pContents)
{
    std::vector<std::wstring> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.size() < 3 || lines[0] != kHeading)
        return false;
    CMuteRecord::Contents contents;
    std::wstring rest;
    if (!StartsWith(lines[1], kWriterItem, &rest) || !ParseWriter(rest, &contents.writer))
        return false;
    if (!StartsWith(lines[2], kSessionItem, &rest) || !ParseGuid(rest, &contents.session))
        return false;
    for (size_t i = 3; i < lines.size(); ++i) {
        if (!StartsWith(lines[i], kDeviceItem, &rest) || rest.empty())
            return false;
        contents.devices.push_back(rest);
    }
    *pContents = std::move(contents);
    return true;
}

}  // namespace

CMuteRecord::Process CMuteRecord::Process::Current()
{
    Process process;
    process.id = ::GetCurrentProcessId();
    process.startTime = StartTimeOf(::GetCurrentProcess());
    return process;
}

bool CMuteRecord::Process::StillRuns() const
{
    if (id == 0)
        return false;
    // A process that cannot be opened is another user's: not a run of ours.
    const ScopedHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id));
    if (!process.ok())
        return false;
    return StartTimeOf(process.get()) == startTime && ::WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

CMuteRecord::CMuteRecord(std::wstring path, std::wstring fallbackFolder)
    : m_path(std::move(path)), m_fallbackFolder(std::move(fallbackFolder))
{
}

CMuteRecord CMuteRecord::InLocalAppData(std::wstring folderName, std::wstring fileName)
{
    CMuteRecord record;
    if (!folderName.empty() && !fileName.empty()) {
        record.m_folderName = std::move(folderName);
        record.m_fileName = std::move(fileName);
    }
    return record;
}

const std::wstring& CMuteRecord::Path() const
{
    if (!m_folderName.empty()) {
        wchar_t folder[MAX_PATH] = {};
        if (SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)) &&
            folder[0]) {
            m_path = std::wstring(folder) + L"\\" + m_folderName + L"\\" + m_fileName;
            // Another folder than the local application data's, so that a
            // file standing where the program's folder belongs, or a folder
            // the player cannot write to, leaves a place for the record.
            wchar_t temporary[MAX_PATH + 1] = {};
            const DWORD length = ::GetTempPathW(ARRAYSIZE(temporary), temporary);
            if (length > 0 && length < ARRAYSIZE(temporary))
                m_fallbackFolder = std::wstring(temporary, length) +
                                   (temporary[length - 1] == L'\\' ? L"" : L"\\") + m_folderName;
        }
        m_folderName.clear();
    }
    return m_path;
}

std::vector<CMuteRecord> CMuteRecord::PlacesFor(const Process& writer) const
{
    std::vector<CMuteRecord> places;
    if (Path().empty())
        return places;
    places.emplace_back(m_path);
    const auto [stem, extension] = StemAndExtension(NameOf(m_path));
    const std::wstring own = stem + L"-" + std::to_wstring(writer.id) + extension;
    places.emplace_back(FolderOf(m_path) + L"\\" + own);
    if (!m_fallbackFolder.empty())
        places.emplace_back(m_fallbackFolder + L"\\" + own);
    return places;
}

std::vector<CMuteRecord> CMuteRecord::LeftBehind() const
{
    std::vector<CMuteRecord> records;
    if (Path().empty())
        return records;
    records.emplace_back(m_path);
    const std::wstring name = NameOf(m_path);
    const auto [stem, extension] = StemAndExtension(name);
    for (const std::wstring& folder : {FolderOf(m_path), m_fallbackFolder}) {
        if (folder.empty())
            continue;
        WIN32_FIND_DATAW found{};
        const ScopedFindFile find((folder + L"\\" + stem + L"-*").c_str(), found);
        if (!find.ok())
            continue;
        // The pattern is a first cut only: the system also matches it
        // against short names.
        do {
            if (IsOwnRecordName(found.cFileName, stem, extension))
                records.emplace_back(folder + L"\\" + found.cFileName);
        } while (::FindNextFileW(find.get(), &found));
    }
    return records;
}

bool CMuteRecord::Write(const Contents& contents) const
{
    if (Path().empty())
        return false;
    wchar_t session[39] = {};
    ::StringFromGUID2(contents.session, session, ARRAYSIZE(session));
    std::wstring text = std::wstring(kHeading) + L"\r\n";
    text += kWriterItem + std::to_wstring(contents.writer.id) + L" " + std::to_wstring(contents.writer.startTime) +
            L"\r\n";
    text += kSessionItem + std::wstring(session) + L"\r\n";
    for (const std::wstring& device : contents.devices)
        text += kDeviceItem + device + L"\r\n";

    const std::wstring folder = FolderOf(m_path);
    if (!folder.empty())
        ::CreateDirectoryW(folder.c_str(), nullptr);
    return CRecordFile(m_path).Replace(ToUtf8(text));
}

CMuteRecord::Found CMuteRecord::Read(Contents* pContents) const
{
    if (Path().empty())
        return Found::kNothing;
    std::string bytes;
    switch (CRecordFile(m_path).Read(kLargestRecord, &bytes)) {
    case CRecordFile::Found::kNothing:
        return Found::kNothing;
    case CRecordFile::Found::kLocked:
        return Found::kLocked;
    case CRecordFile::Found::kUnreadable:
        return Found::kUnreadable;
    case CRecordFile::Found::kRead:
        break;
    }
    Contents contents;
    if (!Parse(FromUtf8(bytes), &contents))
        return Found::kUnreadable;
    if (pContents)
        *pContents = std::move(contents);
    return Found::kRecord;
}

bool CMuteRecord::Remove() const
{
    if (Path().empty())
        return true;
    if (!CRecordFile::Remove(m_path))
        return false;
    CRecordFile::Remove(m_path + kGivenBackSuffix);
    RemoveFolderIfEmpty(FolderOf(m_path));
    return true;
}

bool CMuteRecord::NoteGivenBack() const
{
    std::string bytes;
    return !Path().empty() && CRecordFile(m_path).Read(kLargestRecord, &bytes) == CRecordFile::Found::kRead &&
           CRecordFile(m_path + kGivenBackSuffix).Replace(bytes);
}

bool CMuteRecord::WasGivenBack() const
{
    std::string record, note;
    return !Path().empty() && CRecordFile(m_path).Read(kLargestRecord, &record) == CRecordFile::Found::kRead &&
           CRecordFile(m_path + kGivenBackSuffix).Read(kLargestRecord, &note) == CRecordFile::Found::kRead &&
           note == record;
}
