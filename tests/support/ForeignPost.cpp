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
    wchar_t program[MAX_PATH] = {};
    if (!::GetModuleFileNameW(nullptr, program, MAX_PATH))
        return false;
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" " +
                               std::wstring(kPostArgument, kPostArgument + std::strlen(kPostArgument)) + L" " +
                               std::to_wstring(reinterpret_cast<ULONG_PTR>(hWnd));
    for (UINT message : messages)
        commandLine += L" " + std::to_wstring(message);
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
        const auto message = static_cast<UINT>(std::strtoul(argv[i], nullptr, 10));
        if (!::PostMessageW(hWnd, message, 0, 0))
            return 1;
    }
    return 0;
}
