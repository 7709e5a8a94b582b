// Shared pieces of the login window tests: the real login window on its real
// template and skin with its session, the session's shell hand-off and the
// tray menu's wait replaced by recorders, inside an application object that
// makes the window the main window.
#pragma once

#include "login/LoginSkin.h"
#include "product/SkinImages.h"
#include "product/UserMessages.h"
#include "framework/Dpi.h"
#include "framework/WinApp.h"
#include "game/GameDlg.h"
#include "login/ClientSession.h"
#include "login/OPLoginDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/KeyInput.h"
#include "support/MessagePump.h"
#include "support/PointerGesture.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TestClientSession : public CClientSession {
public:
    using CClientSession::CClientSession;

    // Runs in place of the menu's own loop; posting a command here is the
    // player's choice.
    std::function<void(HMENU, POINT)> onTrackTrayMenu;
    int trayMenusTracked = 0;
    // The shell refuses to add the icon, as a shell that is not ready does.
    bool shellRefusesAdd = false;
    // The shell takes this long to add the icon, as a busy one can.
    DWORD shellAddTakesMs = 0;

    struct ShellCall {
        DWORD message;
        NOTIFYICONDATAW record;
    };
    // What was handed to the shell, in order; the first icon is added on
    // another thread.
    std::vector<ShellCall> ShellCalls() const
    {
        std::lock_guard<std::mutex> lock(m_shellCallsLock);
        return m_shellCalls;
    }

protected:
    void TrackTrayMenu(HMENU hPopup, POINT ptCursor) override
    {
        ++trayMenusTracked;
        if (onTrackTrayMenu)
            onTrackTrayMenu(hPopup, ptCursor);
    }
    BOOL NotifyShell(DWORD message, NOTIFYICONDATAW* pData) override
    {
        {
            std::lock_guard<std::mutex> lock(m_shellCallsLock);
            m_shellCalls.push_back({message, *pData});
        }
        if (message == NIM_ADD && shellAddTakesMs)
            ::Sleep(shellAddTakesMs);
        if (message == NIM_ADD && shellRefusesAdd) {
            ::SetLastError(ERROR_TIMEOUT);
            return FALSE;
        }
        return CClientSession::NotifyShell(message, pData);
    }

private:
    mutable std::mutex m_shellCallsLock;
    std::vector<ShellCall> m_shellCalls;
};

// The login window with its session, as the application pairs them.
class TestLoginDlg : public COPLoginDlg {
public:
    TestLoginDlg(std::unique_ptr<Gdiplus::Bitmap> pSkin, UINT skinDpi = kDefaultDpi) : COPLoginDlg(std::move(pSkin), skinDpi)
    {
        SetSession(&session);
    }

    TestClientSession session{*this};
    std::vector<std::wstring> opened;
    int okCalls = 0;
    int cancelCalls = 0;

    CStandardDialog* Companion() { return StandardDialog(); }
    const std::list<CTranslucentWnd*>& DrawingList() const { return m_translucentWnds; }
    Gdiplus::Bitmap* Frame(size_t index) const { return FrameAt(static_cast<UINT>(index)); }

    // Runs as OK is handled, before the window's own handling.
    std::function<void()> onOK;
    void OnOK() override
    {
        if (onOK)
            onOK();
        ++okCalls;
        COPLoginDlg::OnOK();
    }
    void OnCancel() override
    {
        ++cancelCalls;
        COPLoginDlg::OnCancel();
    }

protected:
    void OpenInBrowser(const std::wstring& url) override { opened.push_back(url); }
};

struct Placement {
    int id;
    RECT rc;
};

// Where each control sits at 96 DPI, in drawing order, in the client area,
// whose origin is the skin's corner.
inline const Placement kPlacements[] = {
    {IDC_OFFICIAL_SITE, {830, 180, 830 + 116, 180 + 39}},
    {IDC_RECHARGE, {819, 252, 819 + 116, 252 + 39}},
    {IDC_FORUM, {819, 324, 819 + 116, 324 + 39}},
    {IDC_SERVICE, {830, 396, 830 + 116, 396 + 39}},
    {IDC_CLOSE, {873, 87, 873 + 29, 87 + 28}},
    {IDC_MINIMIZE, {835, 94, 835 + 31, 94 + 17}},
    {IDC_UPDATE_LABEL, {450, 300, 450 + 193, 300 + 25}},
};

// The window's rectangle in the client coordinates of its parent.
inline RECT RectInParent(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// True while the shell holds an icon for this record: only a known icon can
// be modified. The probe names the icon and changes nothing of it, so what
// the shell shows stays what the client itself handed over.
inline bool TrayIconPresent(const NOTIFYICONDATAW& nid)
{
    NOTIFYICONDATAW probe{};
    probe.cbSize = sizeof(probe);
    probe.hWnd = nid.hWnd;
    probe.uID = nid.uID;
    return ::Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

// Removes a pending WM_QUIT; true when there was one.
inline bool TakeQuitMessage()
{
    MSG msg;
    return ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

class LoginWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&m_token, &input, nullptr));
    }

    // Builds the window the way the application does, with the real skin
    // drawn for the primary monitor's DPI and again at each change of DPI,
    // and runs the message loop once, as the application's loop runs after
    // it: what follows the first frame is made then.
    void CreateLoginWindow()
    {
        CreateLoginWindowBeforeItsLoop();
        ASSERT_NE(nullptr, dlg);
        PumpPending();
        ASSERT_NE(nullptr, dlg->Companion());
        ASSERT_TRUE(dlg->GetLoginPageDlg()->CreateLoginPage());
    }

    // The window as it stands when its first frame is on the screen, before
    // the message loop has run.
    void CreateLoginWindowBeforeItsLoop()
    {
        const auto plainLogo = [](UINT artScale) { return LoadPngResource(IDB_LOGO, artScale); };
        const UINT dpi = GetDpiForPrimaryMonitorOr96();
        dlg = new TestLoginDlg(CLoginSkin::ForDpi(dpi, plainLogo), dpi);
        dlg->SetSkinSource([plainLogo](UINT newDpi) { return CLoginSkin::ForDpi(newDpi, plainLogo); });
        dlg->session.SetGameWindowFactory([] { return std::make_unique<CGameDlg>(); });
        app.m_pMainWnd = dlg;
        ASSERT_TRUE(dlg->Create(IDD_LOGIN_DIALOG, nullptr));
    }

    // A real click at the window's client point pt, the pointer coming from
    // a little way off so that it really enters what lies there; waits for
    // the window to open an address (dlg->opened, emptied first). False when
    // the click could not be played.
    // Puts the real pointer in the screen's top-left corner, away from every
    // control of a login window centred or at (40, 30), at any scale: an
    // earlier case of the same X server may have left it on a button, whose
    // hover look then comes and goes as windows move under it.
    static bool MovePointerOutOfTheWay()
    {
        PointerGesture away;
        away.MoveTo({0, 0});
        if (!away.Start())
            return false;
        PumpUntil([&] { return away.Finished(); }, 5000);
        return away.Played();
    }

    bool ClickForAnAddress(POINT pt)
    {
        dlg->opened.clear();
        dlg->ClientToScreen(&pt);
        PointerGesture click;
        click.MoveTo({pt.x - 40, pt.y + 40}).Pause(100).MoveTo(pt).Pause(100).Press().Release();
        if (!click.Start())
            return false;
        m_pointerLeftOnAControl = true;
        PumpUntil([&] { return click.Finished() && !dlg->opened.empty(); }, 5000);
        return click.Played();
    }

    void TearDown() override
    {
        if (dlg) {
            if (dlg->IsWindow())
                dlg->DestroyWindow();
            PumpPending();
            TakeQuitMessage();
            delete dlg;
            dlg = nullptr;
        }
        // The next case on this X server starts with the pointer off its buttons.
        if (m_pointerLeftOnAControl) {
            EXPECT_TRUE(MovePointerOutOfTheWay());
        }
        app.m_pMainWnd = nullptr;
        Gdiplus::GdiplusShutdown(m_token);
    }

    CWinApp app;
    TestLoginDlg* dlg = nullptr;

private:
    bool m_pointerLeftOnAControl = false;
    ULONG_PTR m_token = 0;
};
