#include "translucent/TranslucentWnd.h"

CTranslucentWnd::CTranslucentWnd() : m_pListener(nullptr), m_bDisabled(false), m_bVisible(true) {}

CTranslucentWnd::~CTranslucentWnd() = default;

void CTranslucentWnd::PreSubclassWindow()
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
    m_bVisible = (style & WS_VISIBLE) != 0;
    m_bDisabled = (style & WS_DISABLED) != 0;
}

LRESULT CTranslucentWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENABLE) {
        const LRESULT result = Default();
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

Gdiplus::RectF CTranslucentWnd::GetLayoutRect() const
{
    RECT rc{};
    GetWindowRect(&rc);
    ::MapWindowPoints(nullptr, GetParent(), reinterpret_cast<POINT*>(&rc), 2);
    return Gdiplus::RectF(static_cast<Gdiplus::REAL>(rc.left), static_cast<Gdiplus::REAL>(rc.top),
                          static_cast<Gdiplus::REAL>(rc.right - rc.left),
                          static_cast<Gdiplus::REAL>(rc.bottom - rc.top));
}

void CTranslucentWnd::DrawImageAndText(Gdiplus::Graphics& graphics, Gdiplus::Image* image,
                                       const Gdiplus::Font* font,
                                       const Gdiplus::StringFormat& format,
                                       const Gdiplus::Brush& brush) const
{
    if (!image)
        return;
    const Gdiplus::RectF layout = GetLayoutRect();
    graphics.DrawImage(image, layout);
    if (!font)
        return;
    const std::wstring text = GetWindowText();
    if (!text.empty())
        graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), font, layout, &format,
                            &brush);
}
