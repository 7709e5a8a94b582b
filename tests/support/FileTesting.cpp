#include "support/FileTesting.h"

#include "support/HostSide.h"

void WriteText(const std::wstring& path, const std::string& text)
{
    const HANDLE hFile =
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile) << "error " << ::GetLastError();
    DWORD written = 0;
    ::WriteFile(hFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(hFile);
}

std::string ReadText(const std::wstring& path)
{
    const HANDLE hFile = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return {};
    char buffer[256];
    DWORD read = 0;
    ::ReadFile(hFile, buffer, sizeof(buffer), &read, nullptr);
    ::CloseHandle(hFile);
    return std::string(buffer, read);
}

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

::testing::AssertionResult OnTheHost(const std::wstring& command, const std::function<bool()>& done)
{
    if (!StartHostCommand(command))
        return ::testing::AssertionFailure() << "could not start " << std::string(command.begin(), command.end());
    for (int i = 0; i < 100; ++i) {
        if (done())
            return ::testing::AssertionSuccess();
        ::Sleep(50);
    }
    return ::testing::AssertionFailure() << "the host did not " << std::string(command.begin(), command.end());
}
