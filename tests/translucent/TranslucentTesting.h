// Shared pieces of the translucent toolkit tests: GDI+ for each test, pictures
// made in memory, and a translucent dialog on the test template whose
// controls each test sets up its own way.
#pragma once

#include "framework/DataExchange.h"
#include "translucent/StandardDialog.h"
#include "translucent/TranslucentButton.h"
#include "translucent/TranslucentDialog.h"
#include "translucent/TranslucentStatic.h"
#include "support/ImageTesting.h"
#include "support/SurfaceTesting.h"
#include "test_resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A 32-bit ARGB picture of one colour (straight, not premultiplied, alpha).
inline Gdiplus::Bitmap* SolidBitmap(int width, int height, Gdiplus::ARGB colour)
{
    auto* bitmap = new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB);
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data{};
    if (bitmap->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) ==
        Gdiplus::Ok) {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Gdiplus::ARGB*>(static_cast<BYTE*>(data.Scan0) +
                                                         static_cast<ptrdiff_t>(y) * data.Stride);
            for (int x = 0; x < width; ++x)
                row[x] = colour;
        }
        bitmap->UnlockBits(&data);
    }
    return bitmap;
}

// Pictures made here, handed over to whoever takes them.
inline std::vector<std::unique_ptr<Gdiplus::Bitmap>> Owned(const std::vector<Gdiplus::Bitmap*>& images)
{
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> owned;
    for (Gdiplus::Bitmap* image : images)
        owned.emplace_back(image);
    return owned;
}

// A picture that counts its own deletion, to see who releases it.
class TrackedBitmap : public Gdiplus::Bitmap {
public:
    TrackedBitmap(int width, int height, int* pDeletions)
        : Gdiplus::Bitmap(width, height, PixelFormat32bppARGB), m_pDeletions(pDeletions)
    {
    }
    ~TrackedBitmap() override { ++*m_pDeletions; }

private:
    int* m_pDeletions;
};

// What a layered surface holds for a straight-alpha colour: premultiplied.
inline DWORD Premultiplied(Gdiplus::ARGB colour)
{
    const DWORD a = colour >> 24;
    auto channel = [a](DWORD c) { return (c * a + 127) / 255; };
    return (a << 24) | (channel((colour >> 16) & 0xFF) << 16) | (channel((colour >> 8) & 0xFF) << 8) |
           channel(colour & 0xFF);
}

// A premultiplied colour blended over another, as a layered surface composes them.
inline DWORD Over(DWORD src, DWORD dst)
{
    const DWORD inverse = 255 - (src >> 24);
    DWORD result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const DWORD s = (src >> shift) & 0xFF;
        const DWORD d = (dst >> shift) & 0xFF;
        result |= (s + (d * inverse + 127) / 255) << shift;
    }
    return result;
}

// Colours equal within one step per channel (rounding differs between blenders).
inline ::testing::AssertionResult SameColour(DWORD expected, DWORD actual)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        if (e - a > 1 || a - e > 1) {
            char text[64];
            wsprintfA(text, "expected %08X, got %08X", expected, actual);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

struct TestDialogOptions {
    bool withCompanion = false;
    bool renderSuppressed = false;
    bool dragMove = true;
    // Answer the move command ourselves instead of entering the system's move loop.
    bool interceptMoveCommand = true;
    // A hidden dialog draws nothing until it is shown again.
    bool shown = true;
};

class TestTranslucentDialog : public CTranslucentDialog {
public:
    explicit TestTranslucentDialog(Gdiplus::Bitmap* pBackground, TestDialogOptions options = {})
        : CTranslucentDialog(IDD_TT_DIALOG, std::unique_ptr<Gdiplus::Bitmap>(pBackground)), m_options(options)
    {
        m_bRenderSuppressed = options.renderSuppressed;
        m_bDragMove = options.dragMove;
    }

    CTranslucentButton buttonA, buttonB, checkbox, radio1, radio2, leftCheckbox, hiddenButton,
        disabledButton;
    CTranslucentStatic label, textLabel;

    std::function<void(TestTranslucentDialog&)> setUpControls;
    // A background told by its size ahead and made when asked; none without.
    std::function<SIZE(UINT dpi)> sizeAhead;
    std::function<Gdiplus::Bitmap*(UINT dpi)> makeBackground;
    std::vector<int> clicked;             // ids of BN_CLICKED, in order
    std::vector<std::string> events;      // messages of interest, in order
    DWORD styleAtCreate = 0;
    int firstFramesShown = 0;             // runs of OnFirstFrameShown

    CStandardDialog* Companion() { return StandardDialog(); }
    void SuppressRendering(bool suppressed) { m_bRenderSuppressed = suppressed; }
    using CTranslucentDialog::RegisterTranslucentWnd;

    BOOL Create()
    {
        if (!CTranslucentDialog::Create())
            return FALSE;
        if (m_options.shown)
            ShowWindow(SW_SHOWNOACTIVATE);
        return TRUE;
    }

    DWORD Pixel(int x, int y) const
    {
        const auto& surface = Renderer().Pixels();
        const int width = static_cast<int>(m_pBackground->GetWidth());
        return surface.at(static_cast<size_t>(y) * width + x);
    }

    // Gives a button its images and puts it at (x, y) of the client area.
    void Place(CTranslucentButton& button, int x, int y, std::vector<Gdiplus::Bitmap*> images)
    {
        button.SetStateImages(Owned(images));
        RegisterTranslucentWnd(&button);
        RECT rc{};
        ::GetWindowRect(button.m_hWnd, &rc);
        button.MoveWindow(x, y, rc.right - rc.left, rc.bottom - rc.top);
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_TT_BUTTON_A, buttonA);
        DDX_Control(pDX, IDC_TT_BUTTON_B, buttonB);
        DDX_Control(pDX, IDC_TT_CHECKBOX, checkbox);
        DDX_Control(pDX, IDC_TT_RADIO_1, radio1);
        DDX_Control(pDX, IDC_TT_RADIO_2, radio2);
        DDX_Control(pDX, IDC_TT_LEFT_CHECKBOX, leftCheckbox);
        DDX_Control(pDX, IDC_TT_HIDDEN_BUTTON, hiddenButton);
        DDX_Control(pDX, IDC_TT_DISABLED_BUTTON, disabledButton);
        DDX_Control(pDX, IDC_TT_LABEL, label);
        DDX_Control(pDX, IDC_TT_TEXT_LABEL, textLabel);
    }

    std::unique_ptr<CStandardDialog> CreateStandardDialog() override
    {
        events.push_back("create-companion");
        return m_options.withCompanion ? std::make_unique<CStandardDialog>(IDD_TT_COMPANION, this) : nullptr;
    }

    void OnFirstFrameShown() override { ++firstFramesShown; }

    void OnInitControls() override
    {
        events.push_back("init-controls");
        if (setUpControls)
            setUpControls(*this);
    }

    void LayOutControls(UINT) override { events.push_back("lay-out"); }

    SIZE BackgroundSizeAhead(UINT dpi) override { return sizeAhead ? sizeAhead(dpi) : SIZE{}; }

    std::unique_ptr<Gdiplus::Bitmap> CreateBackground(UINT dpi) override
    {
        if (!makeBackground)
            return nullptr;
        events.push_back(m_hWnd && ::IsWindowVisible(m_hWnd) ? "background(shown)" : "background(hidden)");
        return std::unique_ptr<Gdiplus::Bitmap>(makeBackground(dpi));
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED)
            clicked.push_back(LOWORD(wParam));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            return TRUE;
        return CTranslucentDialog::OnCommand(wParam, lParam);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_CREATE:
            styleAtCreate = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
            break;
        case WM_CLOSE: {
            const bool companionShown = m_pStandardDlg && m_pStandardDlg->IsWindowVisible();
            events.push_back(companionShown ? "close(companion shown)" : "close(companion hidden)");
            return 0;
        }
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MOVE) {
                events.push_back(wParam == 0xF012 && lParam == 0 ? "move-command" : "other-move");
                if (m_options.interceptMoveCommand)
                    return 0;
            }
            break;
        case WM_LBUTTONDOWN: {
            events.push_back("lbuttondown");
            const LRESULT result = CTranslucentDialog::WindowProc(message, wParam, lParam);
            events.push_back("lbuttondown-done");
            return result;
        }
        default:
            break;
        }
        return CTranslucentDialog::WindowProc(message, wParam, lParam);
    }

private:
    TestDialogOptions m_options;
};
