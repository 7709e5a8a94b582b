// A process beside the test's own, to stand for another run of the client:
// the system's command interpreter, held before it runs anything until the
// test ends it the way a crash or "End task" would.
#pragma once

#include <windows.h>

class SideProcess {
public:
    SideProcess();
    ~SideProcess();
    SideProcess(const SideProcess&) = delete;
    SideProcess& operator=(const SideProcess&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    DWORD Id() const { return m_process.dwProcessId; }
    // When it started, as the system's process times give it.
    ULONGLONG StartTime() const;
    // Terminates it and waits until it is gone.
    void End();

private:
    PROCESS_INFORMATION m_process;
};
