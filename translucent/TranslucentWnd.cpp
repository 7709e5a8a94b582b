/*
 * Keeps the state that translucent controls share and draws an image with the window text over it.
 * Place and size are remembered with or without a window, so LayerRect can answer before one is
 * attached, and PreSubclassWindow later applies them to it. A change of the enabled state goes
 * through UpdateState to the listener, which decides when to draw. DrawImageAndText fills
 * LayerRect, using a font that SetFontForDpi discards.
 */
#include "translucent/TranslucentWnd.h"

#include "framework/Dpi.h"
#include "framework/FontFallback.h"

namespace {

// Every control's text: Arial at 12 points.
constexpr float kFontPoints = 12.0f;

std::unique_ptr<Gdiplus::Font> CreateControlFont(float pixels)
{
    return CreateFontWithFallback(L"Arial", pixels, Gdiplus::UnitPixel);
}

}  // namespace

CTranslucentWnd::CTranslucentWnd(Gdiplus::StringAlignment textAlignment, Gdiplus::ARGB textColour)
    : m_stateImages(kStateImageCount),
      m_pListener(nullptr),
      m_bDisabled(false),
      m_bVisible(true),
      m_textFormat(0, LANG_NEUTRAL),
      m_bFontMade(false),
      m_fontPixels(FontPixelsForDpi(kFontPoints, kDefaultDpi)),
      m_textBrush(Gdiplus::Color(textColour))
{
    // One value serves both axes: centre puts the text in the middle of the rectangle, near puts
    // it at the top left.
    m_textFormat.SetAlignment(textAlignment);
    m_textFormat.SetLineAlignment(textAlignment);
}

CTranslucentWnd::~CTranslucentWnd() = default;

void CTranslucentWnd::PreSubclassWindow()
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
    m_bVisible = (style & WS_VISIBLE) != 0;
    m_bDisabled = (style & WS_DISABLED) != 0;
    // Where the dialog has drawn it so far.
    if (m_bPlaced || m_bSized)
        ::SetWindowPos(m_hWnd, nullptr, m_ptPlace.x, m_ptPlace.y, m_size.cx, m_size.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | (m_bPlaced ? 0 : SWP_NOMOVE) |
                           (m_bSized ? 0 : SWP_NOSIZE));
}

void CTranslucentWnd::PlaceInDialog(POINT pt)
{
    m_bPlaced = true;
    m_ptPlace = pt;
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTranslucentWnd::SizeInDialog(SIZE size)
{
    m_bSized = true;
    m_size = size;
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

LRESULT CTranslucentWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENABLE) {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        // Only a wParam of exactly TRUE counts as enabled. A message that leaves the state as it
        // was asks for no render.
        const bool disabled = wParam != TRUE;
        if (disabled != m_bDisabled) {
            m_bDisabled = disabled;
            UpdateState();
        }
        return result;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CTranslucentWnd::UpdateState()
{
    if (m_pListener)
        m_pListener->OnRenderRequest(this);
}

void CTranslucentWnd::SetFontForDpi(UINT dpi)
{
    m_fontPixels = FontPixelsForDpi(kFontPoints, dpi);
    // The flag must be cleared along with the font, because DrawImageAndText tests the flag and
    // not the pointer.
    m_pFont.reset();
    m_bFontMade = false;
}

RECT CTranslucentWnd::LayerRect() const
{
    RECT rc{};
    if (!m_bVisible)
        return rc;
    if (!m_hWnd) {
        // Both halves are needed, otherwise the rectangle stays empty. A place of (10, 20) with a
        // size of 100 x 30 gives 10, 20, 110, 50.
        if (m_bPlaced && m_bSized)
            rc = RECT{m_ptPlace.x, m_ptPlace.y, m_ptPlace.x + m_size.cx, m_ptPlace.y + m_size.cy};
        return rc;
    }
    // The live window decides from here on, not the remembered values; its screen rectangle is
    // mapped as two points into the parent's client area.
    GetWindowRect(&rc);
    ::MapWindowPoints(nullptr, GetParent(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

void CTranslucentWnd::DrawImageAndText(Gdiplus::Graphics& graphics, Gdiplus::Image* image) const
{
    if (!image)
        return;
    const RECT rc = LayerRect();
    const Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rc.left), static_cast<Gdiplus::REAL>(rc.top),
                                static_cast<Gdiplus::REAL>(rc.right - rc.left),
                                static_cast<Gdiplus::REAL>(rc.bottom - rc.top));
    graphics.DrawImage(image, layout);
    const std::wstring text = GetWindowText();
    if (text.empty())
        return;
    // Made once, when first needed, and again after a change of DPI.
    if (!m_bFontMade) {
        m_pFont = CreateControlFont(m_fontPixels);
        // Set even when no font came back, so a failed look-up is not repeated on each draw; the
        // image then appears without text until the next SetFontForDpi.
        m_bFontMade = true;
    }
    if (m_pFont)
        graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), m_pFont.get(), layout, &m_textFormat,
                            &m_textBrush);
}
