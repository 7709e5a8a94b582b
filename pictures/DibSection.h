// A 32-bit DIB section whose pixels the program writes directly, selected
// into a memory device context of its own for its whole life: one owner for
// the context, the bitmap and the selection, released in the right order.
#pragma once

#include "framework/Handles.h"

#include <windows.h>

#include <cstddef>
#include <optional>

class CDibSection {
public:
    // A cleared (all zero) 32-bit BI_RGB section of the given size, rows
    // top-down or bottom-up; invalid when it cannot be made or the size is empty.
    CDibSection(int width, int height, bool topDown);
    ~CDibSection() = default;
    CDibSection(const CDibSection&) = delete;
    CDibSection& operator=(const CDibSection&) = delete;

    bool IsValid() const { return m_pPixels != nullptr; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // The memory device context the section is selected into; null when invalid.
    HDC DC() const { return IsValid() ? m_dc.get() : nullptr; }
    // The first pixel in memory: the top row's for a top-down section, the
    // bottom row's otherwise.
    DWORD* Pixels() const { return m_pPixels; }
    size_t PixelCount() const { return static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight); }

private:
    // Declared in the order they are made: the selection is undone first,
    // then the bitmap deleted, then the context.
    ScopedMemoryDC m_dc;
    ScopedGdiObject<HBITMAP> m_bitmap;
    std::optional<ScopedSelectObject> m_selection;
    DWORD* m_pPixels;
    int m_nWidth;
    int m_nHeight;
};
