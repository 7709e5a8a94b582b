// The login window's first frame comes before its controls' windows: what
// the player can see and do must not show it. Input given before the
// controls exist reaches them (and finds Ctrl+1, the tray icon and the
// window's icons there, however long the shell takes with the icon), anyone
// listing the window's children finds them once the loop has run, and the
// first frame has the pixels of a window whose controls exist. What follows
// the first frame happens once: another program that posts its message
// changes nothing.
#include "LoginWindowTesting.h"
#include "support/DebugOutputCapture.h"
#include "support/ForeignPost.h"
#include "support/SurfaceTesting.h"

#include <commctrl.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Child {
    int id;
    std::wstring className;
    bool operator==(const Child& other) const { return id == other.id && className == other.className; }
};

void PrintTo(const Child& child, std::ostream* os)
{
    *os << child.id << " " << std::string(child.className.begin(), child.className.end());
}

std::vector<Child> ListChildren(HWND hWnd)
{
    std::vector<Child> children;
    ::EnumChildWindows(
        hWnd,
        [](HWND hChild, LPARAM lParam) {
            wchar_t name[64] = {};
            ::GetClassNameW(hChild, name, ARRAYSIZE(name));
            reinterpret_cast<std::vector<Child>*>(lParam)->push_back({::GetDlgCtrlID(hChild), name});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

// Takes exactly one message from the thread's queue, as one turn of the
// application's loop does; false when there was none.
bool RunTheLoopOnce()
{
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (!AfxGetApp()->PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return true;
}

// Whether hButton is version 6 of the common controls' button: only that
// one knows the size its content asks for.
bool IsVersionSixButton(HWND hButton)
{
    SIZE ideal{};
    return ::SendMessageW(hButton, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != 0;
}

void SendKey(WORD key)
{
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}

TEST_F(LoginWindowTest, InputGivenBeforeTheControlsExistReachesThemOnceTheyDo)
{
    CreateLoginWindowBeforeItsLoop();
    dlg->SetOfficialSiteUrl(L"http://site.test/");
    ::SetForegroundWindow(dlg->m_hWnd);
    // Otherwise there would be nothing to show.
    ASSERT_EQ(nullptr, dlg->GetDlgItem(IDC_OFFICIAL_SITE)) << "the controls were made before the first frame";
    ASSERT_TRUE(dlg->IsWindowVisible());
    // Ctrl+1, the tray icon and the window's icons follow the first frame
    // too, but are there by the time the first input is handled.
    bool hotKeyTaken = false;
    bool trayIconThere = false;
    bool iconsSet = false;
    dlg->onOK = [&] {
        hotKeyTaken = !CtrlOneIsFree();
        trayIconThere = TrayIconPresent(dlg->session.TrayRecord());
        iconsSet = dlg->SendMessage(WM_GETICON, ICON_SMALL, 0) != 0 && dlg->SendMessage(WM_GETICON, ICON_BIG, 0) != 0;
    };

    // Space for the control that has the focus once the controls exist (the
    // template's first, OK), then a click on the official-site button, both
    // queued while nothing takes them.
    SendKey(VK_SPACE);
    POINT pt{830 + 58, 180 + 20};
    dlg->ClientToScreen(&pt);
    PointerGesture click;
    click.MoveTo({pt.x - 40, pt.y + 40}).Pause(50).MoveTo(pt).Pause(50).Press().Release();
    ASSERT_TRUE(click.Start());
    const DWORD start = ::GetTickCount();
    while (!click.Finished() && ::GetTickCount() - start < 10000)
        ::Sleep(20);
    ASSERT_TRUE(click.Played());
    ASSERT_EQ(nullptr, dlg->GetDlgItem(IDC_OFFICIAL_SITE));

    EXPECT_TRUE(PumpUntil([&] { return dlg->okCalls == 1 && !dlg->opened.empty(); }, 5000))
        << "the key went to " << (dlg->okCalls == 1 ? "OK" : "nothing of the dialog's") << ", the click opened "
        << dlg->opened.size() << " addresses";
    EXPECT_EQ((std::vector<std::wstring>{L"http://site.test/"}), dlg->opened);
    EXPECT_EQ(1, dlg->okCalls);
    EXPECT_TRUE(hotKeyTaken) << "Ctrl+1 was not registered when the first key was handled";
    EXPECT_TRUE(trayIconThere) << "the tray icon was not there when the first key was handled";
    EXPECT_TRUE(iconsSet) << "the window had no icons when the first key was handled";
}

TEST_F(LoginWindowTest, ASlowTrayAddIsDoneBeforeTheFirstInputIsHandled)
{
    CreateLoginWindowBeforeItsLoop();
    dlg->session.shellAddTakesMs = 1500;
    ::SetForegroundWindow(dlg->m_hWnd);
    ASSERT_TRUE(dlg->IsWindowVisible());
    ASSERT_TRUE(dlg->session.ShellCalls().empty()) << "the icon was handed over before the loop ran";
    bool trayIconThere = false;
    dlg->onOK = [&] { trayIconThere = TrayIconPresent(dlg->session.TrayRecord()); };

    // Queued before the loop first runs, so it is taken right after the
    // first frame's message, while the shell is still busy with the icon.
    SendKey(VK_SPACE);
    ASSERT_TRUE(PumpUntil([&] { return dlg->okCalls == 1; }, 10000)) << "the key never reached OK";
    EXPECT_TRUE(trayIconThere) << "the key was handled before the shell had taken the icon";
    const std::vector<TestClientSession::ShellCall> calls = dlg->session.ShellCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), calls.front().message);
}

TEST_F(LoginWindowTest, TheFirstFrameMessageFromAnotherProgramChangesNothing)
{
    CreateLoginWindow();
    // A tip the game page set since: the window's start-up would put its own back.
    dlg->session.SetTrayTip(L"Qelmarch - world 3");
    const std::vector<Child> children = ListChildren(dlg->m_hWnd);
    ASSERT_FALSE(children.empty());
    CStandardDialog* const companion = dlg->Companion();
    const size_t shellCalls = dlg->session.ShellCalls().size();
    ASSERT_FALSE(CtrlOneIsFree());
    ASSERT_TRUE(TrayIconPresent(dlg->session.TrayRecord()));

    DebugOutputCapture debugger;
    const UINT firstFrameShown = CTranslucentDialog::FirstFrameShownMessage();
    ASSERT_NE(0u, firstFrameShown);
    ASSERT_TRUE(PostFromAnotherProcess(dlg->m_hWnd, {firstFrameShown, WM_APP + 1, firstFrameShown}));
    // All of them wait in the window's queue once the other program has ended.
    for (UINT message : {firstFrameShown, static_cast<UINT>(WM_APP + 1)}) {
        MSG msg;
        ASSERT_TRUE(::PeekMessageW(&msg, dlg->m_hWnd, message, message, PM_NOREMOVE)) << message;
    }
    PumpPending();

    // Ctrl+1 is not asked for again (a second registration fails and traces).
    EXPECT_TRUE(debugger.Lines().empty()) << "traced: " << ::testing::PrintToString(debugger.Lines());
    EXPECT_FALSE(CtrlOneIsFree());
    // The shell is handed nothing: no second icon, no new record.
    EXPECT_EQ(shellCalls, dlg->session.ShellCalls().size());
    EXPECT_EQ(std::wstring(L"Qelmarch - world 3"), dlg->session.TrayRecord().szTip);
    EXPECT_TRUE(TrayIconPresent(dlg->session.TrayRecord()));
    EXPECT_EQ(children, ListChildren(dlg->m_hWnd));
    EXPECT_EQ(companion, dlg->Companion());
}

TEST_F(LoginWindowTest, TheTemplatesControlsAreListedOnceTheLoopHasRunAndBindToVersionSix)
{
    CreateLoginWindowBeforeItsLoop();
    const std::vector<DWORD> firstFrame = dlg->Renderer().Pixels();
    ASSERT_FALSE(firstFrame.empty());
    ASSERT_TRUE(RunTheLoopOnce());

    const std::vector<Child> expected = {
        {IDOK, L"Button"},        {IDCANCEL, L"Button"},     {IDC_OFFICIAL_SITE, L"Button"},
        {IDC_RECHARGE, L"Button"}, {IDC_FORUM, L"Button"},    {IDC_SERVICE, L"Button"},
        {IDC_CLOSE, L"Button"},   {IDC_MINIMIZE, L"Button"}, {IDC_UPDATE_LABEL, L"Static"},
    };
    EXPECT_EQ(expected, ListChildren(dlg->m_hWnd));
    // Each attached to its control object, at the place it was drawn at.
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.id);
        const HWND hControl = dlg->GetDlgItem(placement.id);
        ASSERT_NE(nullptr, hControl);
        const auto* pControl = dynamic_cast<CTranslucentWnd*>(CWnd::FromHandlePermanent(hControl));
        ASSERT_NE(nullptr, pControl);
        const RECT drawn = pControl->LayerRect();
        const RECT window = RectInParent(hControl);
        EXPECT_TRUE(::EqualRect(&drawn, &window));
        if (placement.id != IDC_UPDATE_LABEL) {
            EXPECT_TRUE(IsVersionSixButton(hControl));
        }
    }
    // The first frame, drawn before any control had a window, is what the
    // window with its controls draws.
    EXPECT_TRUE(firstFrame == dlg->Renderer().ComposeWhole()) << "the first frame differs";
}

}  // namespace
