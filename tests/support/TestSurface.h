// A top-down 32-bit DIB section selected into a memory device context: what a
// test paints into and reads back pixel by pixel.
#pragma once

#include "framework/DibSection.h"
#include "framework/Handles.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

class Surface {
public:
    Surface(int width, int height)
        : m_width(width), m_height(height), m_dc(nullptr), m_bitmap(CreateDibSection32(width, height, true, &m_pBits))
    {
        if (m_dc.get() && m_bitmap.get())
            m_hOld = ::SelectObject(m_dc.get(), m_bitmap.get());
    }
    ~Surface()
    {
        if (m_hOld)
            ::SelectObject(m_dc.get(), m_hOld);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return m_dc.get(); }
    void Fill(uint32_t pixel)
    {
        ::GdiFlush();
        if (m_pBits)
            std::fill(m_pBits, m_pBits + static_cast<size_t>(m_width) * m_height, pixel);
    }
    // The whole pixel, alpha included.
    uint32_t PixelAt(int x, int y) const
    {
        ::GdiFlush();
        return m_pBits[static_cast<size_t>(y) * m_width + x];
    }
    // 0x00RRGGBB
    uint32_t At(int x, int y) const { return PixelAt(x, y) & 0xFFFFFF; }
    // Every pixel, top row first; empty when the surface could not be made.
    std::vector<DWORD> AllPixels() const
    {
        ::GdiFlush();
        if (!m_pBits || !m_hOld)
            return {};
        return std::vector<DWORD>(m_pBits, m_pBits + static_cast<size_t>(m_width) * m_height);
    }

private:
    int m_width;
    int m_height;
    DWORD* m_pBits = nullptr;
    ScopedMemoryDC m_dc;
    ScopedGdiObject<HBITMAP> m_bitmap;
    HGDIOBJ m_hOld = nullptr;
};
