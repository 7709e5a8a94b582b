// The window objects: binding at creation, message routing, default
// processing, pre-translation and the main window's end.
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/WinApp.h"
#include "support/MessagePump.h"
#include "test_resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class RecordingButton : public CWnd {
public:
    std::vector<UINT> seen;
    bool preSubclassed = false;
    HWND preSubclassHwnd = nullptr;

    void PreSubclassWindow() override
    {
        preSubclassed = true;
        preSubclassHwnd = m_hWnd;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seen.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(IDD_TEST_DIALOG) {}

    RecordingButton button;
    std::vector<std::string> events;
    int preTranslateKeys = 0;
    std::function<void()> onPreTranslateKey;
    bool throwOnTimer = false;
    bool ncDestroyed = false;

    void DoDataExchange(CDataExchange* pDX) override
    {
        events.push_back("ddx");
        DDX_Control(pDX, IDC_TEST_BUTTON, button);
    }
    BOOL OnInitDialog() override
    {
        events.push_back("init-begin");
        CDialog::OnInitDialog();
        events.push_back(button.m_hWnd ? "init-bound" : "init-unbound");
        return TRUE;
    }
    void OnOK() override { events.push_back("ok"); }
    void OnCancel() override { events.push_back("cancel"); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_TEST_BUTTON) {
            events.push_back("button");
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN) {
            ++preTranslateKeys;
            if (onPreTranslateKey)
                onPreTranslateKey();
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE) {
            events.push_back("create");
            return CDialog::WindowProc(message, wParam, lParam);
        }
        if (message == WM_APP && throwOnTimer)
            throw std::runtime_error("handler failure");
        return CDialog::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { ncDestroyed = true; }
};

TEST(WindowBinding, DialogSeesCreationAndBindsItsControlsBeforeInit)
{
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, nullptr));
    ASSERT_NE(dlg.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);

    const std::vector<std::string> expected{"create", "init-begin", "ddx", "init-bound"};
    EXPECT_EQ(dlg.events, expected);

    EXPECT_TRUE(dlg.button.preSubclassed);
    EXPECT_EQ(dlg.button.preSubclassHwnd, dlg.GetDlgItem(IDC_TEST_BUTTON));
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.button.m_hWnd), &dlg.button);

    dlg.button.seen.clear();
    ::SendMessageW(dlg.button.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Renamed"));
    ASSERT_FALSE(dlg.button.seen.empty());
    EXPECT_EQ(dlg.button.seen.front(), static_cast<UINT>(WM_SETTEXT));
    // Default processing still reaches the standard control.
    EXPECT_EQ(dlg.button.GetWindowText(), L"Renamed");
}

TEST(WindowBinding, CommandsReachTheirHandlersAndCloseBecomesCancel)
{
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, nullptr));
    dlg.events.clear();

    ::SendMessageW(dlg.button.m_hWnd, BM_CLICK, 0, 0);
    ::SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ::SendMessageW(dlg.m_hWnd, WM_CLOSE, 0, 0);
    PumpPending();

    const std::vector<std::string> expected{"button", "ok", "cancel"};
    EXPECT_EQ(dlg.events, expected);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
}

// The edit control with a window object of its own, which notes its turn in
// the walk and keeps a key when told to.
class PreTranslatingEdit : public CWnd {
public:
    explicit PreTranslatingEdit(std::vector<std::string>& turns) : m_turns(turns) {}
    bool keep = false;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message != WM_KEYDOWN)
            return CWnd::PreTranslateMessage(pMsg);
        m_turns.push_back("edit");
        return keep ? TRUE : CWnd::PreTranslateMessage(pMsg);
    }

private:
    std::vector<std::string>& m_turns;
};

TEST(WindowBinding, KeysArePreTranslatedInnermostFirstAndEnterBecomesOk)
{
    const struct {
        const char* what;
        bool editKeeps;
        std::vector<std::string> turns;
        bool becomesOk;
    } rows[] = {
        {"the edit lets it pass: the dialog comes next and makes it OK", false, {"edit", "dialog"}, true},
        {"the edit keeps it: the walk ends there", true, {"edit"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CWinApp app;
        TestDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, nullptr));
        app.m_pMainWnd = &dlg;
        dlg.ShowWindow(SW_SHOW);
        std::vector<std::string> turns;
        dlg.onPreTranslateKey = [&turns] { turns.push_back("dialog"); };
        PreTranslatingEdit edit(turns);
        edit.keep = row.editKeeps;
        ASSERT_TRUE(edit.SubclassWindow(dlg.GetDlgItem(IDC_TEST_EDIT)));
        dlg.events.clear();

        MSG msg{edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
        EXPECT_TRUE(app.PreTranslateMessage(&msg));
        PumpPending();
        EXPECT_EQ(row.turns, turns);
        EXPECT_EQ(row.becomesOk ? 1 : 0, dlg.preTranslateKeys);
        EXPECT_EQ(row.becomesOk, !dlg.events.empty() && dlg.events.back() == "ok");
        app.m_pMainWnd = nullptr;
    }
}

TEST(WindowBinding, DestroyingTheMainWindowUnbindsItAndEndsTheLoop)
{
    CWinApp app;
    TestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, nullptr));
    app.m_pMainWnd = &dlg;
    HWND hWnd = dlg.m_hWnd;

    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_TRUE(dlg.ncDestroyed);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);

    MSG msg;
    bool sawQuit = false;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        sawQuit = sawQuit || msg.message == WM_QUIT;
    EXPECT_TRUE(sawQuit);
}

TEST(WindowBinding, ObjectDestructionDestroysItsWindowAndHandlerExceptionsStayInside)
{
    HWND hWnd = nullptr;
    {
        TestDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, nullptr));
        hWnd = dlg.m_hWnd;
        dlg.throwOnTimer = true;
        EXPECT_EQ(::SendMessageW(hWnd, WM_APP, 0, 0), 0);
        EXPECT_TRUE(::IsWindow(hWnd));
    }
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(WindowBinding, PlainWindowCreationBindsAndCreateFailureLeavesNothingBound)
{
    class Plain : public CWnd {
    public:
        bool sawNcCreate = false;
        bool failCreate = false;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_NCCREATE)
                sawNcCreate = true;
            if (message == WM_CREATE && failCreate)
                return -1;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    Plain ok;
    RECT rc{0, 0, 50, 50};
    ASSERT_TRUE(ok.CreateEx(0, L"STATIC", L"", WS_POPUP, rc, nullptr, 0));
    EXPECT_TRUE(ok.sawNcCreate);

    Plain failing;
    failing.failCreate = true;
    EXPECT_FALSE(failing.CreateEx(0, L"STATIC", L"", WS_POPUP, rc, nullptr, 0));
    EXPECT_EQ(failing.m_hWnd, nullptr);
}

}  // namespace
