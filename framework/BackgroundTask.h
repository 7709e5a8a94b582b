// One piece of work run on a thread of its own from construction on, for
// start-up work that can go on beside the window's. Wait (or destruction)
// returns once the work is done, without waiting for the thread to wind
// down after it. Where no thread can be started, the work runs on the
// waiting thread, at Wait.
#pragma once

#include "framework/Handles.h"

#include <windows.h>

#include <functional>

class CBackgroundTask {
public:
    explicit CBackgroundTask(std::function<void()> work);
    ~CBackgroundTask();
    CBackgroundTask(const CBackgroundTask&) = delete;
    CBackgroundTask& operator=(const CBackgroundTask&) = delete;

    // Returns once the work is done; at once when it already was.
    void Wait();

private:
    static DWORD WINAPI Run(void* parameter);

    std::function<void()> m_work;
    // Set by the thread once the work is done; the last it touches of this.
    ScopedHandle m_finished;
    ScopedHandle m_thread;
    bool m_done;
};
