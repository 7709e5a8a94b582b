#include "support/ForeignPost.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kPostArgument[] = "--post-to-window";
constexpr DWORD kPosterTimeoutMs = 60000;

}  // namespace

bool PostFromAnotherProcess(HWND hWnd, const std::vector<UINT>& messages)
{
    std::vector<ForeignMessage> plain;
    for (UINT message : messages)
        plain.push_back(ForeignMessage{message, 0, 0});
    return PostMessagesFromAnotherProcess(hWnd, plain);
}

bool PostMessagesFromAnotherProcess(HWND hWnd, const std::vector<ForeignMessage>& messages)
{
    wchar_t program[MAX_PATH] = {};
    if (!::GetModuleFileNameW(nullptr, program, MAX_PATH))
        return false;
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" " +
                               std::wstring(kPostArgument, kPostArgument + std::strlen(kPostArgument)) + L" " +
                               std::to_wstring(reinterpret_cast<ULONG_PTR>(hWnd));
    // Each message as "message:wParam:lParam".
    for (const ForeignMessage& message : messages)
        commandLine += L" " + std::to_wstring(message.message) + L":" +
                       std::to_wstring(static_cast<unsigned long long>(message.wParam)) + L":" +
                       std::to_wstring(static_cast<unsigned long long>(message.lParam));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                          &startup, &process))
        return false;
    DWORD exitCode = 1;
    if (::WaitForSingleObject(process.hProcess, kPosterTimeoutMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &exitCode);
    else
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return exitCode == 0;
}

int PostForAnotherProcess(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], kPostArgument) != 0)
        return -1;
    if (argc < 3)
        return 1;
    const auto hWnd = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::strtoull(argv[2], nullptr, 10)));
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const auto message = static_cast<UINT>(std::strtoul(argv[i], &end, 10));
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        if (*end == ':') {
            wParam = static_cast<WPARAM>(std::strtoull(end + 1, &end, 10));
            if (*end == ':')
                lParam = static_cast<LPARAM>(std::strtoull(end + 1, &end, 10));
        }
        if (!::PostMessageW(hWnd, message, wParam, lParam))
            return 1;
    }
    return 0;
}
