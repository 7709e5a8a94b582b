#include "translucent/LayeredSurface.h"

#include "framework/DibSection.h"
#include "framework/Handles.h"

#include <algorithm>
#include <cstring>

namespace {

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                            BLENDFUNCTION*, DWORD);
using UpdateLayeredWindowIndirectFn = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);

// Both are looked up by name: the dirty-rectangle form is missing from older
// systems, and the program still starts there.
struct LayeredWindowApi {
    UpdateLayeredWindowFn update = nullptr;
    UpdateLayeredWindowIndirectFn updateIndirect = nullptr;

    LayeredWindowApi()
    {
        // User32 is loaded for as long as the process has a window.
        if (HMODULE user32 = ::GetModuleHandleW(L"User32.DLL")) {
            update = reinterpret_cast<UpdateLayeredWindowFn>(
                reinterpret_cast<void*>(::GetProcAddress(user32, "UpdateLayeredWindow")));
            updateIndirect = reinterpret_cast<UpdateLayeredWindowIndirectFn>(
                reinterpret_cast<void*>(::GetProcAddress(user32, "UpdateLayeredWindowIndirect")));
        }
    }
};

const LayeredWindowApi& Api()
{
    static const LayeredWindowApi api;
    return api;
}

}  // namespace

CLayeredSurface::~CLayeredSurface() { Release(); }

void CLayeredSurface::Release()
{
    if (m_hDC && m_hOldBitmap)
        ::SelectObject(m_hDC, m_hOldBitmap);
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    if (m_hDC)
        ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_hBitmap = nullptr;
    m_hOldBitmap = nullptr;
    m_pBits = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
    m_background.clear();
    m_background.shrink_to_fit();
}

bool CLayeredSurface::EnsureSize(int width, int height)
{
    if (IsValid() && width == m_nWidth && height == m_nHeight)
        return true;
    Release();
    if (width <= 0 || height <= 0)
        return false;

    DWORD* pBits = nullptr;
    m_hBitmap = CreateDibSection32(width, height, false, &pBits);  // rows run bottom-up
    m_hDC = ::CreateCompatibleDC(nullptr);
    if (!m_hBitmap || !m_hDC) {
        Release();
        return false;
    }
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
    m_pBits = pBits;
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

DWORD* CLayeredSurface::Row(int y) const { return m_pBits + static_cast<size_t>(m_nHeight - 1 - y) * m_nWidth; }

void CLayeredSurface::Clear()
{
    if (IsValid()) {
        ::GdiFlush();
        std::memset(m_pBits, 0, static_cast<size_t>(m_nWidth) * m_nHeight * sizeof(DWORD));
    }
}

void CLayeredSurface::KeepAsBackground()
{
    if (!IsValid())
        return;
    ::GdiFlush();
    m_background.assign(m_pBits, m_pBits + static_cast<size_t>(m_nWidth) * m_nHeight);
}

void CLayeredSurface::RestoreBackground(const RECT& rc)
{
    if (!IsValid() || !HasBackground())
        return;
    const int left = std::max(0, static_cast<int>(rc.left));
    const int right = std::min(m_nWidth, static_cast<int>(rc.right));
    if (left >= right)
        return;
    ::GdiFlush();
    for (int y = std::max(0, static_cast<int>(rc.top)); y < std::min(m_nHeight, static_cast<int>(rc.bottom)); ++y) {
        const size_t offset = static_cast<size_t>(m_nHeight - 1 - y) * m_nWidth + left;
        std::memcpy(m_pBits + offset, m_background.data() + offset, (right - left) * sizeof(DWORD));
    }
}

void CLayeredSurface::CopyPixels(std::vector<DWORD>& pixels) const
{
    pixels.resize(static_cast<size_t>(m_nWidth) * m_nHeight);
    if (!IsValid())
        return;
    ::GdiFlush();
    for (int y = 0; y < m_nHeight; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * m_nWidth], Row(y), m_nWidth * sizeof(DWORD));
}

void CLayeredSurface::Push(HWND hWnd, POINT ptDest, BLENDFUNCTION blend, const RECT* prcDirty) const
{
    if (!IsValid())
        return;
    ::GdiFlush();
    ScopedWindowDC windowDC(hWnd);
    SIZE size{m_nWidth, m_nHeight};
    POINT ptSource{0, 0};
    const LayeredWindowApi& api = Api();
    if (prcDirty && api.updateIndirect) {
        UPDATELAYEREDWINDOWINFO info{};
        info.cbSize = sizeof(info);
        info.hdcDst = windowDC.get();
        info.pptDst = &ptDest;
        info.psize = &size;
        info.hdcSrc = m_hDC;
        info.pptSrc = &ptSource;
        info.crKey = 0;
        info.pblend = &blend;
        info.dwFlags = ULW_ALPHA;
        info.prcDirty = prcDirty;
        if (api.updateIndirect(hWnd, &info))
            return;
    }
    if (api.update)
        api.update(hWnd, windowDC.get(), &ptDest, &size, m_hDC, &ptSource, 0, &blend, ULW_ALPHA);
}
