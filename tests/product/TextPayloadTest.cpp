// The text a private message carries: a wParam is taken as text only when it
// is a payload PostText made for that window and message and nobody has taken
// yet. Another program's number, zero, a payload taken already or one meant
// for another window or message is no text, traced, and never read.
#include "product/UserMessages.h"
#include "support/DebugOutputCapture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// What another program may post: a number that points nowhere in this process.
const WPARAM kForeignValue = static_cast<WPARAM>(0x4141414140ull);

class TextPayloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (HWND* pWnd : {&hWnd, &hOther}) {
            *pWnd = ::CreateWindowExW(0, L"STATIC", L"receiver", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      ::GetModuleHandleW(nullptr), nullptr);
            ASSERT_NE(nullptr, *pWnd);
        }
    }
    void TearDown() override
    {
        for (HWND* pWnd : {&hWnd, &hOther}) {
            if (*pWnd) {
                DiscardQueuedText(*pWnd, WM_GAME_HANDOVER);
                DiscardQueuedText(*pWnd, WM_GAME_TITLE);
                ::DestroyWindow(*pWnd);
            }
        }
    }

    // PostText's text for hWnd, and the wParam it went with; 0 when none.
    WPARAM PostedValue(HWND hTo, UINT message, const std::wstring& text)
    {
        if (!PostText(hTo, message, text))
            return 0;
        MSG msg{};
        if (!::PeekMessageW(&msg, hTo, message, message, PM_REMOVE))
            return 0;
        return msg.wParam;
    }

    HWND hWnd = nullptr;
    HWND hOther = nullptr;
};

TEST_F(TextPayloadTest, APostedTextIsTakenOnceBySaidWindowAndMessage)
{
    const WPARAM value = PostedValue(hWnd, WM_GAME_HANDOVER, L"http://g.example/play?opclient=1");
    ASSERT_NE(0u, value);
    const std::unique_ptr<std::wstring> text = TakeText(hWnd, WM_GAME_HANDOVER, value);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(L"http://g.example/play?opclient=1", *text);

    // Taken already: the same value again is nothing, however often it comes.
    DebugOutputCapture debugger;
    EXPECT_EQ(nullptr, TakeText(hWnd, WM_GAME_HANDOVER, value));
    EXPECT_EQ(nullptr, TakeText(hWnd, WM_GAME_HANDOVER, value));
    EXPECT_TRUE(debugger.Traced({L"message " + std::to_wstring(WM_GAME_HANDOVER), L"ignored"}));
}

TEST_F(TextPayloadTest, ForeignAndZeroValuesAreNoTextAndAreTraced)
{
    DebugOutputCapture debugger;
    for (UINT message : {WM_GAME_HANDOVER, WM_GAME_TITLE}) {
        SCOPED_TRACE(message);
        // Read, the first would end the process; freed, so would the second.
        EXPECT_EQ(nullptr, TakeText(hWnd, message, kForeignValue));
        EXPECT_EQ(nullptr, TakeText(hWnd, message, 0));
        EXPECT_EQ(nullptr, TakeText(hWnd, message, 1));
        EXPECT_EQ(nullptr, TakeText(hWnd, message, ~WPARAM(0)));
    }
    EXPECT_EQ(8u, debugger.Lines().size()) << ::testing::PrintToString(debugger.Lines());
    EXPECT_TRUE(debugger.Traced({L"message " + std::to_wstring(WM_GAME_TITLE), L"ignored", L"4141414140"}));
}

TEST_F(TextPayloadTest, AStaleValueStaysNothingWhileNewTextsComeAndGo)
{
    const WPARAM stale = PostedValue(hWnd, WM_GAME_TITLE, L"Arena");
    ASSERT_NE(nullptr, TakeText(hWnd, WM_GAME_TITLE, stale));
    EXPECT_EQ(nullptr, TakeText(hWnd, WM_GAME_TITLE, stale));

    // A new text may land where the old one was; the new one is its own
    // message's, and taken once like any other.
    for (int i = 0; i < 20; ++i) {
        const WPARAM value = PostedValue(hWnd, WM_GAME_TITLE, L"Lobby " + std::to_wstring(i));
        ASSERT_NE(0u, value);
        const std::unique_ptr<std::wstring> text = TakeText(hWnd, WM_GAME_TITLE, value);
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(L"Lobby " + std::to_wstring(i), *text);
        EXPECT_EQ(nullptr, TakeText(hWnd, WM_GAME_TITLE, value));
    }
}

TEST_F(TextPayloadTest, ATextIsOnlyItsOwnWindowsAndMessages)
{
    const WPARAM title = PostedValue(hWnd, WM_GAME_TITLE, L"Arena");
    ASSERT_NE(0u, title);
    // The title's value, posted to the login window as a hand-over or to
    // another window, is no address: the title stays for its own message.
    EXPECT_EQ(nullptr, TakeText(hWnd, WM_GAME_HANDOVER, title));
    EXPECT_EQ(nullptr, TakeText(hOther, WM_GAME_TITLE, title));
    const std::unique_ptr<std::wstring> text = TakeText(hWnd, WM_GAME_TITLE, title);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(L"Arena", *text);
}

TEST_F(TextPayloadTest, ATextThatCannotBePostedIsNotListed)
{
    // No window: nothing posted, nothing listed, nothing on the thread's queue.
    EXPECT_FALSE(PostText(nullptr, WM_GAME_TITLE, L"Arena"));
    // A window that is gone.
    HWND hGone = ::CreateWindowExW(0, L"STATIC", L"gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, hGone);
    ::DestroyWindow(hGone);
    EXPECT_FALSE(PostText(hGone, WM_GAME_TITLE, L"Arena"));
    MSG msg{};
    EXPECT_FALSE(::PeekMessageW(&msg, reinterpret_cast<HWND>(-1), WM_GAME_TITLE, WM_GAME_TITLE, PM_NOREMOVE));
}

TEST_F(TextPayloadTest, DiscardingFreesTheProcesssOwnTextsAndLeavesForeignValuesUnread)
{
    ASSERT_TRUE(PostText(hWnd, WM_GAME_TITLE, L"Arena"));
    ASSERT_TRUE(::PostMessageW(hWnd, WM_GAME_TITLE, kForeignValue, 0));
    ASSERT_TRUE(::PostMessageW(hWnd, WM_GAME_TITLE, 0, 0));
    ASSERT_TRUE(PostText(hWnd, WM_GAME_TITLE, L"Lobby"));
    MSG msg{};
    ASSERT_TRUE(::PeekMessageW(&msg, hWnd, WM_GAME_TITLE, WM_GAME_TITLE, PM_NOREMOVE));
    const WPARAM first = msg.wParam;

    DiscardQueuedText(hWnd, WM_GAME_TITLE);
    EXPECT_FALSE(::PeekMessageW(&msg, hWnd, WM_GAME_TITLE, WM_GAME_TITLE, PM_NOREMOVE));
    // Freed through the list: taken, it is no text any more.
    EXPECT_EQ(nullptr, TakeText(hWnd, WM_GAME_TITLE, first));
}

TEST_F(TextPayloadTest, TextsPostedAndTakenOnOtherThreadsAreEachTakenOnce)
{
    // Posted from other threads to a window of this one, as a browser's
    // notice might be; taken here while they still post.
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    std::atomic<int> failedPosts{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                if (!PostText(hWnd, WM_GAME_TITLE, std::to_wstring(t) + L"/" + std::to_wstring(i)))
                    ++failedPosts;
        });
    // (A value taken here may be the address of a text another thread posts
    // next: that one is live and its own, so nothing is taken twice here.)
    std::set<std::wstring> taken;
    size_t messages = 0;
    const ULONGLONG deadline = ::GetTickCount64() + 20000;
    while (messages < kThreads * kEach && ::GetTickCount64() < deadline) {
        MSG msg{};
        if (!::PeekMessageW(&msg, hWnd, WM_GAME_TITLE, WM_GAME_TITLE, PM_REMOVE)) {
            ::Sleep(0);
            continue;
        }
        ++messages;
        if (const std::unique_ptr<std::wstring> text = TakeText(hWnd, WM_GAME_TITLE, msg.wParam)) {
            EXPECT_TRUE(taken.insert(*text).second) << "taken twice";
        }
    }
    for (std::thread& poster : posters)
        poster.join();
    EXPECT_EQ(0, failedPosts.load());
    EXPECT_EQ(static_cast<size_t>(kThreads * kEach), messages);
    EXPECT_EQ(static_cast<size_t>(kThreads * kEach), taken.size());
}

}  // namespace
