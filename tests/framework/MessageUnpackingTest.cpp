// The common messages unpacked once by CWnd into its typed handlers: signed
// points, the arguments each handler is given, and what reaches the
// platform's processing after a handler that answered or did not.
#include "framework/Wnd.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The point is held by value, so a recorded call stays readable after the message that brought it
// has been handled.
struct HandlerCall {
    std::string handler;
    UINT flags;
    POINT pt;
};

// Records every typed handler it is given and every message that reaches
// the platform's processing; answers alone what `answered` names.
class RecordingWnd : public CWnd {
public:
    std::vector<HandlerCall> calls;
    std::vector<UINT> defaultMessages;
    std::vector<UINT_PTR> timers;
    // Holds one name as passed to Record, such as "ldown". Left empty it matches none, so every
    // recorded mouse handler returns false. The timer, create and destroy handlers do not consult
    // it.
    std::string answered;
    // Good only for a null check afterwards: the structure belongs to the creation call in
    // progress, which is why lpCreateParams is copied out separately.
    const CREATESTRUCTW* pCreateSeen = nullptr;
    void* createParams = nullptr;
    // Any value but zero is returned from OnCreate instead of the base's result; -1 makes the
    // window's creation fail.
    LRESULT createResult = 0;
    int destroyCalls = 0;
    HWND destroyHwnd = nullptr;

    bool OnMouseMove(UINT flags, const POINT& pt) override { return Record("move", flags, pt); }
    bool OnMouseHover(UINT flags, const POINT& pt) override { return Record("hover", flags, pt); }
    // WM_MOUSELEAVE carries neither flags nor a point, so zeros stand in for them.
    bool OnMouseLeave() override { return Record("leave", 0, POINT{}); }
    bool OnLButtonDown(UINT flags, const POINT& pt) override { return Record("ldown", flags, pt); }
    bool OnLButtonUp(UINT flags, const POINT& pt) override { return Record("lup", flags, pt); }
    bool OnLButtonDblClk(UINT flags, const POINT& pt) override { return Record("ldbl", flags, pt); }
    bool OnRButtonDown(UINT flags, const POINT& pt) override { return Record("rdown", flags, pt); }
    bool OnTimerElapsed(UINT_PTR id) override
    {
        timers.push_back(id);
        return CWnd::OnTimerElapsed(id);
    }
    LRESULT OnCreate(const CREATESTRUCTW* pCreate) override
    {
        pCreateSeen = pCreate;
        createParams = pCreate ? pCreate->lpCreateParams : nullptr;
        if (createResult != 0)
            return createResult;
        return CWnd::OnCreate(pCreate);
    }
    bool OnDestroy() override
    {
        ++destroyCalls;
        destroyHwnd = m_hWnd;
        return CWnd::OnDestroy();
    }
    // The message is noted before it is forwarded, so messages sent while the platform works on it
    // are listed after it.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        defaultMessages.push_back(message);
        return CWnd::DefWindowProc(message, wParam, lParam);
    }

    bool Create(void* params = nullptr)
    {
        const RECT rc{0, 0, 50, 50};
        return CreateEx(0, L"STATIC", L"", WS_POPUP, rc, nullptr, 0, params) != FALSE;
    }
    // Tests compare exact counts, so a message passed on twice fails just as one that was lost.
    int DefaultCount(UINT message) const
    {
        int count = 0;
        for (UINT seen : defaultMessages)
            count += seen == message ? 1 : 0;
        return count;
    }

private:
    // The comparison is by content, since answered is a std::string; the result tells CWnd whether
    // the message was answered.
    bool Record(const char* handler, UINT flags, const POINT& pt)
    {
        calls.push_back(HandlerCall{handler, flags, pt});
        return answered == handler;
    }
};

// Keeps the low 16 bits of each coordinate, x in the low word: (-5, -7) becomes 0xFFFB and 0xFFF9,
// packed as 0xFFF9FFFB. The step through DWORD keeps a negative LONG from being sign-extended into
// the upper half of a 64-bit LPARAM.
LPARAM PointParam(int x, int y)
{
    return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y))));
}

// The handler text must match what the RecordingWnd override for that message passes to Record.
struct MouseCase {
    UINT message;
    const char* handler;
};

// Every mouse message CWnd unpacks.
const MouseCase kMouseCases[] = {
    {WM_MOUSEMOVE, "move"},     {WM_MOUSEHOVER, "hover"}, {WM_LBUTTONDOWN, "ldown"},
    {WM_LBUTTONUP, "lup"},      {WM_LBUTTONDBLCLK, "ldbl"}, {WM_RBUTTONDOWN, "rdown"},
};

// Left of and above the window (a capture, a monitor left of the primary
// one), the far ends of the 16-bit range, and an ordinary point.
const POINT kPoints[] = {{-5, -7}, {-5, 7}, {3, -1}, {-32768, 32767}, {1200, 650}};

TEST(MessageUnpacking, MousePointsArriveSignedWithTheirFlagsForEveryMouseMessage)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.Create());
    const UINT flags = MK_LBUTTON | MK_SHIFT;
    for (const MouseCase& mouse : kMouseCases) {
        for (const POINT& pt : kPoints) {
            SCOPED_TRACE(std::string(mouse.handler) + " at " + std::to_string(pt.x) + "," + std::to_string(pt.y));
            // Emptied for each send, so the size check below counts this message alone.
            wnd.calls.clear();
            ::SendMessageW(wnd.m_hWnd, mouse.message, flags, PointParam(pt.x, pt.y));
            ASSERT_EQ(1u, wnd.calls.size());
            EXPECT_EQ(mouse.handler, wnd.calls[0].handler);
            EXPECT_EQ(flags, wnd.calls[0].flags);
            EXPECT_EQ(pt.x, wnd.calls[0].pt.x);
            EXPECT_EQ(pt.y, wnd.calls[0].pt.y);
        }
    }
    wnd.calls.clear();
    ::SendMessageW(wnd.m_hWnd, WM_MOUSELEAVE, 0, 0);
    ASSERT_EQ(1u, wnd.calls.size());
    EXPECT_EQ("leave", wnd.calls[0].handler);
}

TEST(MessageUnpacking, AHandlerThatAnswersKeepsTheMessageFromThePlatformAndOneThatDoesNotPassesItOn)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.Create());
    for (const MouseCase& mouse : kMouseCases) {
        SCOPED_TRACE(mouse.handler);
        wnd.answered = mouse.handler;
        wnd.defaultMessages.clear();
        EXPECT_EQ(0, ::SendMessageW(wnd.m_hWnd, mouse.message, 0, PointParam(-5, -7)));
        EXPECT_EQ(0, wnd.DefaultCount(mouse.message));

        // The list is not cleared again: the answered send added nothing, so the count of 1 below
        // belongs to the second send.
        wnd.answered.clear();
        ::SendMessageW(wnd.m_hWnd, mouse.message, 0, PointParam(-5, -7));
        EXPECT_EQ(1, wnd.DefaultCount(mouse.message));
    }
    wnd.answered = "leave";
    wnd.defaultMessages.clear();
    ::SendMessageW(wnd.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(0, wnd.DefaultCount(WM_MOUSELEAVE));
    wnd.answered.clear();
    ::SendMessageW(wnd.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(1, wnd.DefaultCount(WM_MOUSELEAVE));
}

TEST(MessageUnpacking, TimerCreationAndDestructionReachTheirHandlersWithTheirArguments)
{
    RecordingWnd wnd;
    int marker = 0;
    ASSERT_TRUE(wnd.Create(&marker));
    EXPECT_NE(nullptr, wnd.pCreateSeen);
    EXPECT_EQ(&marker, wnd.createParams);
    // The platform's own processing of WM_CREATE still runs.
    EXPECT_EQ(1, wnd.DefaultCount(WM_CREATE));

    const UINT_PTR kTimerId = 0x5A17;
    ASSERT_EQ(kTimerId, wnd.SetTimer(kTimerId, 1));
    // WM_TIMER arrives only through the message queue, so messages have to be pumped for the
    // handler to run.
    EXPECT_TRUE(PumpUntil([&] { return !wnd.timers.empty(); }));
    wnd.KillTimer(kTimerId);
    ASSERT_FALSE(wnd.timers.empty());
    EXPECT_EQ(kTimerId, wnd.timers[0]);
    // Several ticks may have come in by now, so the two counts are compared with each other and
    // not with a fixed number.
    EXPECT_EQ(wnd.timers.size(), static_cast<size_t>(wnd.DefaultCount(WM_TIMER)));

    // Kept from before the destruction, so the check does not depend on what m_hWnd holds
    // afterwards.
    const HWND hWnd = wnd.m_hWnd;
    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(1, wnd.destroyCalls);
    EXPECT_EQ(hWnd, wnd.destroyHwnd);
    EXPECT_EQ(1, wnd.DefaultCount(WM_DESTROY));

    RecordingWnd refusing;
    // With -1 from WM_CREATE the system destroys the window and CreateWindowEx returns null. The
    // handler has run by then, so pCreateSeen is set although Create fails, and m_hWnd must not
    // keep the dead handle.
    refusing.createResult = -1;
    EXPECT_FALSE(refusing.Create());
    EXPECT_NE(nullptr, refusing.pCreateSeen);
    EXPECT_EQ(nullptr, refusing.m_hWnd);
}

}  // namespace
