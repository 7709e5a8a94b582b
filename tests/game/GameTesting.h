// Shared pieces of the game window tests: the imaging library, a main window
// that keeps a tray record and counts toggles, a game window whose fields
// the tests may read, and a 32-bit memory surface to paint on.
#pragma once

#include "product/UserMessages.h"
#include "framework/GdiplusSession.h"
#include "framework/WinApp.h"
#include "game/GameDlg.h"
#include "product/GameWindowHost.h"
#include "resource.h"
#include "support/ImageTesting.h"
#include "support/TestSurface.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

// Stands in for the login window: the main window, owner of the tray record.
class TrayMainWindow : public CWnd, public IGameWindowHost {
public:
    std::wstring tip = L"Qelmarch";
    int toggles = 0;

    bool Create()
    {
        if (!CreateEx(0, L"STATIC", L"Qelmarch", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0))
            return false;
        return true;
    }
    void SetTrayTip(const std::wstring& text) override { tip = text; }
    void ToggleShow() override { ++toggles; }
    void ExitClient() override { DestroyWindow(); }
};

class TestGameDlg : public CGameDlg {
public:
    using CGameDlg::m_strTitle;
    using CGameDlg::m_toolTip;
};

inline Gdiplus::ARGB PixelOf(Gdiplus::Bitmap* bitmap, int x, int y)
{
    Gdiplus::Color color;
    bitmap->GetPixel(x, y, &color);
    return color.GetValue();
}

// A game window created from its template, owned by a main window that the
// application object knows, as at the hand-over.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &m_workAreaBefore, 0);
        ASSERT_TRUE(gdiplus.IsStarted());
        // The generic sans-serif family the caption falls back to.
        RegisterWineSansSerifFace();
        ASSERT_TRUE(mainWnd.Create());
        app.m_pMainWnd = &mainWnd;
        dlg = std::make_unique<TestGameDlg>();
        dlg->SetHost(&mainWnd);
        ASSERT_TRUE(dlg->Create(IDD_GAME_DIALOG, &mainWnd));
    }
    void TearDown() override
    {
        if (dlg && dlg->GetSafeHwnd())
            ::DestroyWindow(dlg->m_hWnd);
        dlg.reset();
        if (mainWnd.GetSafeHwnd())
            ::DestroyWindow(mainWnd.m_hWnd);
        app.m_pMainWnd = nullptr;

        // The work area is the machine's: whatever a test set, it has put back.
        RECT workArea{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
        EXPECT_TRUE(::EqualRect(&workArea, &m_workAreaBefore)) << "the work area was left changed";
    }

    // Shows the window at its arranged size and lets it paint its frame,
    // which records the title bar and button rectangles.
    void ShowArranged()
    {
        dlg->ArrangeWindow();
        dlg->ShowWindow(SW_SHOW);
        ::UpdateWindow(dlg->m_hWnd);
    }

    CGdiplusSession gdiplus;
    CWinApp app;
    TrayMainWindow mainWnd;
    std::unique_ptr<TestGameDlg> dlg;

private:
    RECT m_workAreaBefore{};
};

// Sets the work area for a test and puts back the one it found.
class ScopedWorkArea {
public:
    ScopedWorkArea() { m_saved = ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &m_before, 0) != FALSE; }
    ~ScopedWorkArea()
    {
        if (m_saved)
            ::SystemParametersInfoW(SPI_SETWORKAREA, 0, &m_before, 0);
    }
    ScopedWorkArea(const ScopedWorkArea&) = delete;
    ScopedWorkArea& operator=(const ScopedWorkArea&) = delete;

    ::testing::AssertionResult Set(int width, int height)
    {
        if (!m_saved)
            return ::testing::AssertionFailure() << "the work area could not be read";
        RECT work{0, 0, width, height};
        if (!::SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0))
            return ::testing::AssertionFailure() << "the work area could not be set";
        return ::testing::AssertionSuccess();
    }

private:
    RECT m_before{};
    bool m_saved = false;
};

// A window's rectangle on the screen.
inline RECT WindowRectOf(HWND hWnd)
{
    RECT rect{};
    ::GetWindowRect(hWnd, &rect);
    return rect;
}

// The page control's rectangle in the game window's coordinates.
inline RECT PageRectIn(HWND hDialog)
{
    RECT rect = WindowRectOf(::GetDlgItem(hDialog, IDC_GAME_PAGE));
    ::MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

inline ::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected)
{
    if (::EqualRect(&actual, &expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << "," << actual.top << ")-(" << actual.right << ","
                                         << actual.bottom << ") instead of (" << expected.left << "," << expected.top
                                         << ")-(" << expected.right << "," << expected.bottom << ")";
}
