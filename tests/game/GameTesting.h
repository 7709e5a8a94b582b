// Shared pieces of the game window tests: the imaging library, a main window
// that keeps a tray record and counts toggles, a game window whose fields
// the tests may read, and a 32-bit memory surface to paint on.
#pragma once

#include "product/UserMessages.h"
#include "framework/WinApp.h"
#include "game/GameDlg.h"
#include "product/TrayTipOwner.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

class GdiplusSession {
public:
    GdiplusSession()
    {
        Gdiplus::GdiplusStartupInput input;
        m_ok = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiplusSession()
    {
        if (m_ok)
            Gdiplus::GdiplusShutdown(m_token);
    }
    bool ok() const { return m_ok; }

private:
    ULONG_PTR m_token = 0;
    bool m_ok = false;
};

// Stands in for the login window: the main window, owner of the tray record.
class TrayMainWindow : public CWnd, public ITrayTipOwner {
public:
    NOTIFYICONDATAW nid{};
    int toggles = 0;

    bool Create()
    {
        if (!CreateEx(0, L"STATIC", L"Qelmarch", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0))
            return false;
        nid.cbSize = sizeof(nid);
        nid.hWnd = m_hWnd;
        nid.uID = 200;
        nid.uFlags = NIF_TIP;
        ::lstrcpynW(nid.szTip, L"Qelmarch", 128);
        return true;
    }
    NOTIFYICONDATAW& TrayIconRecord() override { return nid; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TOGGLE_SHOW) {
            ++toggles;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TestGameDlg : public CGameDlg {
public:
    using CGameDlg::m_strTitle;
    using CGameDlg::m_toolTip;
};

// A top-down 32-bit DIB section selected into a memory device context.
class Surface {
public:
    Surface(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_hDC = ::CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_hBitmap = ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_pBits = static_cast<uint32_t*>(bits);
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
    }
    ~Surface()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return m_hDC; }
    void Fill(uint32_t rgb)
    {
        ::GdiFlush();
        std::fill(m_pBits, m_pBits + static_cast<size_t>(m_width) * m_height, rgb);
    }
    // 0x00RRGGBB
    uint32_t At(int x, int y) const
    {
        ::GdiFlush();
        return m_pBits[static_cast<size_t>(y) * m_width + x] & 0xFFFFFF;
    }

private:
    int m_width;
    int m_height;
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    uint32_t* m_pBits = nullptr;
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
        ASSERT_TRUE(gdiplus.ok());
        // Wine here does not register its own fonts, so the generic
        // sans-serif family the caption falls back to has to be added.
        ::AddFontResourceExW(L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf", FR_PRIVATE, nullptr);
        ASSERT_TRUE(mainWnd.Create());
        app.m_pMainWnd = &mainWnd;
        dlg = std::make_unique<TestGameDlg>();
        dlg->SetTrayTipOwner(&mainWnd);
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

    GdiplusSession gdiplus;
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
