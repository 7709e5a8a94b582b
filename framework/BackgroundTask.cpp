#include "framework/BackgroundTask.h"

#include <objbase.h>

#include <utility>

CBackgroundTask::CBackgroundTask(std::function<void()> work)
    : m_work(std::move(work)), m_thread(nullptr), m_done(false)
{
    m_thread = ::CreateThread(nullptr, 0, &CBackgroundTask::Run, this, 0, nullptr);
}

CBackgroundTask::~CBackgroundTask() { Wait(); }

void CBackgroundTask::Wait()
{
    if (m_done)
        return;
    if (m_thread) {
        ::WaitForSingleObject(m_thread, INFINITE);
        ::CloseHandle(m_thread);
        m_thread = nullptr;
    } else if (m_work) {
        m_work();
    }
    m_done = true;
}

DWORD WINAPI CBackgroundTask::Run(void* parameter)
{
    auto* self = static_cast<CBackgroundTask*>(parameter);
    // What the work calls may create COM objects (an image decoder is one).
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (self->m_work)
        self->m_work();
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return 0;
}
