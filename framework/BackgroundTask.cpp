#include "framework/BackgroundTask.h"

#include "framework/Diagnostics.h"

#include <objbase.h>

#include <utility>

CBackgroundTask::CBackgroundTask(std::function<void()> work)
    : m_work(std::move(work)), m_done(false)
{
    // Without a thread the work is done at the wait instead.
    m_finished.reset(TRACE_IF_ZERO(::CreateEventW(nullptr, TRUE, FALSE, nullptr)));
    if (m_finished.ok())
        m_thread.reset(TRACE_IF_ZERO(::CreateThread(nullptr, 0, &CBackgroundTask::Run, this, 0, nullptr)));
}

CBackgroundTask::~CBackgroundTask() { Wait(); }

void CBackgroundTask::Wait()
{
    if (m_done)
        return;
    if (m_thread.ok()) {
        // The thread's own end (its libraries told, its apartment left) is
        // no business of the waiter's.
        ::WaitForSingleObject(m_finished.get(), INFINITE);
        m_thread.reset();
    } else if (m_work) {
        m_work();
    }
    m_finished.reset();
    m_done = true;
}

DWORD WINAPI CBackgroundTask::Run(void* parameter)
{
    auto* self = static_cast<CBackgroundTask*>(parameter);
    // What the work calls may create COM objects (an image decoder is one).
    const HRESULT com = TRACE_IF_FAILED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    if (self->m_work)
        self->m_work();
    // From here on the task may be gone: nothing of it is touched again.
    ::SetEvent(self->m_finished.get());
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return 0;
}
