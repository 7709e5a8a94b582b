#include "framework/BackgroundTask.h"

#include "framework/Diagnostics.h"

#include <objbase.h>

#include <utility>

CBackgroundTask::CBackgroundTask(std::function<void()> work)
    : m_work(std::move(work)), m_finished(nullptr), m_thread(nullptr), m_done(false)
{
    // Without a thread the work is done at the wait instead.
    m_finished = TraceIfZero(::CreateEventW(nullptr, TRUE, FALSE, nullptr), L"CreateEventW, a background task");
    if (m_finished)
        m_thread = TraceIfZero(::CreateThread(nullptr, 0, &CBackgroundTask::Run, this, 0, nullptr),
                               L"CreateThread, a background task");
}

CBackgroundTask::~CBackgroundTask() { Wait(); }

void CBackgroundTask::Wait()
{
    if (m_done)
        return;
    if (m_thread) {
        // The thread's own end (its libraries told, its apartment left) is
        // no business of the waiter's.
        ::WaitForSingleObject(m_finished, INFINITE);
        ::CloseHandle(m_thread);
        m_thread = nullptr;
    } else if (m_work) {
        m_work();
    }
    if (m_finished) {
        ::CloseHandle(m_finished);
        m_finished = nullptr;
    }
    m_done = true;
}

DWORD WINAPI CBackgroundTask::Run(void* parameter)
{
    auto* self = static_cast<CBackgroundTask*>(parameter);
    // What the work calls may create COM objects (an image decoder is one).
    const HRESULT com =
        TraceIfFailed(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), L"CoInitializeEx, a background task");
    if (self->m_work)
        self->m_work();
    // From here on the task may be gone: nothing of it is touched again.
    ::SetEvent(self->m_finished);
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return 0;
}
