// Start-up work run beside the window's: once, on a thread of its own, with
// COM ready there, and done by the time Wait or destruction returns.
#include "framework/BackgroundTask.h"

#include <objbase.h>

#include <gtest/gtest.h>

TEST(BackgroundTaskTest, TheWorkRunsOnceOnAThreadOfItsOwnAndIsDoneByWait)
{
    HANDLE release = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, release);
    DWORD workerThread = 0;
    HRESULT comOnWorker = E_FAIL;
    int runs = 0;
    {
        CBackgroundTask task([&] {
            workerThread = ::GetCurrentThreadId();
            // Already started for the work: a second start only counts up.
            comOnWorker = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            if (SUCCEEDED(comOnWorker))
                ::CoUninitialize();
            ::WaitForSingleObject(release, 10000);
            ++runs;
        });
        // The work waits for this thread: it cannot have run here.
        ::SetEvent(release);
        task.Wait();
        EXPECT_EQ(1, runs);
        EXPECT_NE(0u, workerThread);
        EXPECT_NE(::GetCurrentThreadId(), workerThread);
        EXPECT_EQ(S_FALSE, comOnWorker);
        task.Wait();
        EXPECT_EQ(1, runs);
    }
    EXPECT_EQ(1, runs);
    ::CloseHandle(release);

    // Going away without Wait still waits for the work.
    {
        CBackgroundTask task([&] {
            ::Sleep(100);
            ++runs;
        });
    }
    EXPECT_EQ(2, runs);
}
