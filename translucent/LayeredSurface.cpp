#include "translucent/LayeredSurface.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"
#include "framework/LibrarySearch.h"
#include "pictures/Pixels.h"

#include <algorithm>
#include <cstring>

namespace {

using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                            BLENDFUNCTION*, DWORD);
using UpdateLayeredWindowIndirectFn = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);

// Both are looked up by name: the dirty-rectangle form is missing from older
// systems, and the program still starts there.
struct LayeredWindowApi {
    UpdateLayeredWindowFn update =
        LookUpSystemFunction<UpdateLayeredWindowFn>(L"user32.dll", "UpdateLayeredWindow");
    UpdateLayeredWindowIndirectFn updateIndirect =
        LookUpSystemFunction<UpdateLayeredWindowIndirectFn>(L"user32.dll", "UpdateLayeredWindowIndirect");
};

const LayeredWindowApi& Api()
{
    static const LayeredWindowApi api;
    return api;
}

}  // namespace

void CLayeredSurface::Release()
{
    m_makingAhead.reset();
    m_sectionAhead.reset();
    m_aheadSize = SIZE{};
    m_section.reset();
    ForgetBackground();
}

void CLayeredSurface::ForgetBackground()
{
    m_pPicture = nullptr;
    m_background.clear();
    m_background.shrink_to_fit();
}

void CLayeredSurface::MakeAhead(int width, int height)
{
    // One of that size already on its way is kept.
    if (m_makingAhead && width == m_aheadSize.cx && height == m_aheadSize.cy)
        return;
    m_makingAhead.reset();
    m_sectionAhead.reset();
    m_aheadSize = SIZE{};
    if (width <= 0 || height <= 0 || (IsValid() && width == Width() && height == Height()))
        return;
    m_aheadSize = SIZE{width, height};
    m_makingAhead = std::make_unique<CBackgroundTask>(
        [this, width, height] { m_sectionAhead = std::make_unique<CDibSection>(width, height, false); });
}

bool CLayeredSurface::EnsureSize(int width, int height)
{
    if (IsValid() && width == Width() && height == Height())
        return true;
    m_makingAhead.reset();
    std::unique_ptr<CDibSection> ahead = std::move(m_sectionAhead);
    Release();
    auto section = ahead && ahead->IsValid() && ahead->Width() == width && ahead->Height() == height
                       ? std::move(ahead)
                       : std::make_unique<CDibSection>(width, height, false);
    if (!section->IsValid())
        return false;
    m_section = std::move(section);
    return true;
}

DWORD* CLayeredSurface::Row(int y) const
{
    return m_section->Pixels() + static_cast<size_t>(Height() - 1 - y) * Width();
}

void CLayeredSurface::Clear()
{
    if (IsValid()) {
        ::GdiFlush();
        std::memset(m_section->Pixels(), 0, m_section->PixelCount() * sizeof(DWORD));
    }
}

void CLayeredSurface::KeepAsBackground()
{
    if (!IsValid())
        return;
    ::GdiFlush();
    m_pPicture = nullptr;
    m_background.assign(m_section->Pixels(), m_section->Pixels() + m_section->PixelCount());
}

bool CLayeredSurface::TakeBackground(Gdiplus::Bitmap& picture)
{
    const int width = Width();
    const int height = Height();
    if (!IsValid() || width == 0 || height == 0 || static_cast<int>(picture.GetWidth()) != width ||
        static_cast<int>(picture.GetHeight()) != height)
        return false;
    if (!PutPicture(picture, RECT{0, 0, width, height}))
        return false;
    ForgetBackground();
    m_pPicture = &picture;
    return true;
}

bool CLayeredSurface::PutPicture(Gdiplus::Bitmap& picture, const RECT& rc)
{
    // Drawn over nothing, a picture leaves its premultiplied pixels. Straight
    // ones are premultiplied here, to the imaging library's rounding; any
    // other kind it converts itself.
    const bool straight = picture.GetPixelFormat() == PixelFormat32bppARGB;
    Gdiplus::Rect area(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    Gdiplus::BitmapData data{};
    if (picture.LockBits(&area, Gdiplus::ImageLockModeRead,
                         straight ? PixelFormat32bppARGB : PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return false;
    ::GdiFlush();
    for (int y = 0; y < area.Height; ++y) {
        const auto* source = reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        DWORD* target = Row(area.Y + y) + area.X;
        if (!straight) {
            std::memcpy(target, source, area.Width * sizeof(DWORD));
            continue;
        }
        for (int x = 0; x < area.Width; ++x)
            target[x] = Premultiply(source[x]);
    }
    picture.UnlockBits(&data);
    return true;
}

bool CLayeredSurface::RestoreBackground(const RECT& rc)
{
    if (!IsValid() || !HasBackground())
        return true;
    const int width = Width();
    const int height = Height();
    RECT area{std::max(0, static_cast<int>(rc.left)), std::max(0, static_cast<int>(rc.top)),
              std::min(width, static_cast<int>(rc.right)), std::min(height, static_cast<int>(rc.bottom))};
    if (area.left >= area.right || area.top >= area.bottom)
        return true;
    if (m_pPicture)
        return PutPicture(*m_pPicture, area);
    ::GdiFlush();
    for (int y = area.top; y < area.bottom; ++y) {
        const size_t offset = static_cast<size_t>(height - 1 - y) * width + area.left;
        std::memcpy(m_section->Pixels() + offset, m_background.data() + offset,
                    (area.right - area.left) * sizeof(DWORD));
    }
    return true;
}

void CLayeredSurface::CopyPixels(std::vector<DWORD>& pixels) const
{
    const int width = Width();
    pixels.resize(static_cast<size_t>(width) * Height());
    if (!IsValid())
        return;
    ::GdiFlush();
    for (int y = 0; y < Height(); ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * width], Row(y), width * sizeof(DWORD));
}

void CLayeredSurface::Push(HWND hWnd, const POINT* pptDest, BLENDFUNCTION blend, const RECT* prcDirty)
{
    if (!IsValid())
        return;
    ::GdiFlush();
    ScopedWindowDC windowDC(hWnd);
    SIZE size{Width(), Height()};
    POINT ptDest = pptDest ? *pptDest : POINT{};
    POINT ptSource{0, 0};
    const LayeredWindowApi& api = Api();
    if (prcDirty && api.updateIndirect) {
        UPDATELAYEREDWINDOWINFO info{};
        info.cbSize = sizeof(info);
        info.hdcDst = windowDC.get();
        info.pptDst = pptDest ? &ptDest : nullptr;
        info.psize = &size;
        info.hdcSrc = GetDC();
        info.pptSrc = &ptSource;
        info.crKey = 0;
        info.pblend = &blend;
        info.dwFlags = ULW_ALPHA;
        info.prcDirty = prcDirty;
        // Taken from what the call is handed, so that it cannot tell of
        // another rectangle than the system was given; none is the whole.
        m_rcLastPushed = info.prcDirty ? *info.prcDirty : RECT{0, 0, size.cx, size.cy};
        if (TraceIfZero(api.updateIndirect(hWnd, &info), L"UpdateLayeredWindowIndirect"))
            return;
    }
    if (api.update) {
        m_rcLastPushed = RECT{0, 0, size.cx, size.cy};
        TraceIfZero(api.update(hWnd, windowDC.get(), pptDest ? &ptDest : nullptr, &size, GetDC(), &ptSource, 0, &blend,
                               ULW_ALPHA),
                    L"UpdateLayeredWindow");
    }
}
