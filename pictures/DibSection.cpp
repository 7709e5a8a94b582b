#include "pictures/DibSection.h"

#include <cstring>

namespace {

HBITMAP CreateSection(int width, int height, bool topDown, DWORD** ppPixels)
{
    *ppPixels = nullptr;
    if (width <= 0 || height <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * 4u * static_cast<DWORD>(height);
    void* bits = nullptr;
    ScopedGdiObject<HBITMAP> bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.get() || !bits)
        return nullptr;
    std::memset(bits, 0, info.bmiHeader.biSizeImage);
    *ppPixels = static_cast<DWORD*>(bits);
    return bitmap.release();
}

}  // namespace

CDibSection::CDibSection(int width, int height, bool topDown)
    : m_dc(nullptr), m_pPixels(nullptr), m_nWidth(0), m_nHeight(0)
{
    if (!m_dc.get())
        return;
    DWORD* pixels = nullptr;
    m_bitmap.reset(CreateSection(width, height, topDown, &pixels));
    if (!m_bitmap.get())
        return;
    m_selection.emplace(m_dc.get(), m_bitmap.get());
    m_pPixels = pixels;
    m_nWidth = width;
    m_nHeight = height;
}
