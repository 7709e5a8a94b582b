#include "framework/MuteRecord.h"

#include "framework/Diagnostics.h"

#include <objbase.h>
#include <shlobj.h>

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

class ScopedFile {
public:
    explicit ScopedFile(HANDLE hFile) : m_hFile(hFile) {}
    ~ScopedFile() { Close(); }
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    HANDLE get() const { return m_hFile; }
    bool ok() const { return m_hFile != INVALID_HANDLE_VALUE; }
    bool Close()
    {
        const HANDLE hFile = std::exchange(m_hFile, INVALID_HANDLE_VALUE);
        return hFile == INVALID_HANDLE_VALUE || ::CloseHandle(hFile);
    }

private:
    HANDLE m_hFile;
};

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
    const HANDLE hProcess = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
    if (!hProcess)
        return false;
    const bool runs = StartTimeOf(hProcess) == startTime && ::WaitForSingleObject(hProcess, 0) == WAIT_TIMEOUT;
    ::CloseHandle(hProcess);
    return runs;
}

CMuteRecord::CMuteRecord(std::wstring path) : m_path(std::move(path)) {}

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
            folder[0])
            m_path = std::wstring(folder) + L"\\" + m_folderName + L"\\" + m_fileName;
        m_folderName.clear();
    }
    return m_path;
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
    const std::string bytes = ToUtf8(text);

    const std::wstring folder = FolderOf(m_path);
    if (!folder.empty())
        ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring temporary = m_path + L".new";
    ScopedFile file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!TraceIfZero(file.ok(), L"CreateFileW, the mute record"))
        return false;
    DWORD written = 0;
    // On the disk before it takes the record's name: a power cut after the
    // rename must not leave a name over bytes that never arrived.
    const bool complete =
        TraceIfZero(::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr),
                    L"WriteFile, the mute record") &&
        written == bytes.size() && TraceIfZero(::FlushFileBuffers(file.get()), L"FlushFileBuffers, the mute record");
    if (!TraceIfZero(file.Close(), L"CloseHandle, the mute record") || !complete ||
        !TraceIfZero(
            ::MoveFileExW(temporary.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH),
            L"MoveFileExW, the mute record")) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

CMuteRecord::Found CMuteRecord::Read(Contents* pContents) const
{
    if (Path().empty())
        return Found::kNothing;
    ScopedFile file(::CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.ok()) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Found::kNothing : Found::kUnreadable;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > kLargestRecord)
        return Found::kUnreadable;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!::ReadFile(file.get(), &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())
        return Found::kUnreadable;
    Contents contents;
    if (!Parse(FromUtf8(bytes), &contents))
        return Found::kUnreadable;
    if (pContents)
        *pContents = std::move(contents);
    return Found::kRecord;
}

void CMuteRecord::Remove() const
{
    if (Path().empty())
        return;
    TraceIfZero(::DeleteFileW(m_path.c_str()), L"DeleteFileW, the mute record");
    const std::wstring folder = FolderOf(m_path);
    // Fails, as it should, while anything else is in it.
    if (!folder.empty())
        ::RemoveDirectoryW(folder.c_str());
}
