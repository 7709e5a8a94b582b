// A top-down 32-bit DIB section selected into a memory device context: what a
// test paints into and reads back pixel by pixel.
#pragma once

#include "pictures/DibSection.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

class Surface {
public:
    Surface(int width, int height) : m_section(width, height, true) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return m_section.DC(); }
    void Fill(uint32_t pixel)
    {
        ::GdiFlush();
        if (m_section.IsValid())
            std::fill(m_section.Pixels(), m_section.Pixels() + m_section.PixelCount(), pixel);
    }
    // The whole pixel, alpha included.
    uint32_t PixelAt(int x, int y) const
    {
        ::GdiFlush();
        return m_section.Pixels()[static_cast<size_t>(y) * m_section.Width() + x];
    }
    // 0x00RRGGBB
    uint32_t At(int x, int y) const { return PixelAt(x, y) & 0xFFFFFF; }
    // Every pixel, top row first; empty when the surface could not be made.
    std::vector<DWORD> AllPixels() const
    {
        ::GdiFlush();
        if (!m_section.IsValid())
            return {};
        return std::vector<DWORD>(m_section.Pixels(), m_section.Pixels() + m_section.PixelCount());
    }

private:
    CDibSection m_section;
};
