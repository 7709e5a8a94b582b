#include "support/SideProcess.h"

#include <string>

SideProcess::SideProcess() : m_process{}
{
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(system) + L"\\cmd.exe\" /c exit";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!::CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED | CREATE_NO_WINDOW,
                          nullptr, nullptr, &startup, &m_process))
        m_process = PROCESS_INFORMATION{};
}

SideProcess::~SideProcess()
{
    End();
    if (m_process.hThread)
        ::CloseHandle(m_process.hThread);
    if (m_process.hProcess)
        ::CloseHandle(m_process.hProcess);
}

ULONGLONG SideProcess::StartTime() const
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!m_process.hProcess || !::GetProcessTimes(m_process.hProcess, &created, &exited, &kernel, &user))
        return 0;
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

void SideProcess::End()
{
    if (!m_process.hProcess || ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0)
        return;
    ::TerminateProcess(m_process.hProcess, 1);
    ::WaitForSingleObject(m_process.hProcess, 10000);
}
