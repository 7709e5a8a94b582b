#include "framework/WindowIcons.h"

#include "framework/Dpi.h"

#include <utility>

namespace {

// The image of the group nearest the size; no LR_SHARED, so it is ours to
// destroy.
HICON LoadIconAt(HINSTANCE hInstance, UINT nIconId, int cx, int cy)
{
    return static_cast<HICON>(::LoadImageW(hInstance, MAKEINTRESOURCEW(nIconId), IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR));
}

}  // namespace

CWindowIcons::~CWindowIcons() { Destroy(); }

bool CWindowIcons::Load(HINSTANCE hInstance, UINT nIconId, UINT dpi)
{
    Destroy();
    m_hBig = LoadIconAt(hInstance, nIconId, SystemMetricForDpi(SM_CXICON, dpi), SystemMetricForDpi(SM_CYICON, dpi));
    m_hSmall =
        LoadIconAt(hInstance, nIconId, SystemMetricForDpi(SM_CXSMICON, dpi), SystemMetricForDpi(SM_CYSMICON, dpi));
    if (m_hBig && m_hSmall)
        return true;
    Destroy();
    return false;
}

void CWindowIcons::Destroy()
{
    if (m_hBig)
        ::DestroyIcon(m_hBig);
    if (m_hSmall)
        ::DestroyIcon(m_hSmall);
    m_hBig = nullptr;
    m_hSmall = nullptr;
}

CWindowIcons::CWindowIcons(CWindowIcons&& other) noexcept { *this = std::move(other); }

CWindowIcons CWindowIcons::ApplyTo(HWND hWnd, HINSTANCE hInstance, UINT nIconId, UINT dpi, HICON hIconOfOld)
{
    CWindowIcons previous = std::move(*this);
    if (dpi != kDefaultDpi)
        Load(hInstance, nIconId, dpi);
    if (hWnd)
        ShowOn(hWnd, hIconOfOld);
    return previous;
}

void CWindowIcons::ShowOn(HWND hWnd, HICON hIconOfOld) const
{
    ::SendMessageW(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hBig ? m_hBig : hIconOfOld));
    ::SendMessageW(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallOr(hIconOfOld)));
}

CWindowIcons& CWindowIcons::operator=(CWindowIcons&& other) noexcept
{
    if (this != &other) {
        Destroy();
        m_hBig = other.m_hBig;
        m_hSmall = other.m_hSmall;
        other.m_hBig = nullptr;
        other.m_hSmall = nullptr;
    }
    return *this;
}
