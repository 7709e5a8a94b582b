// An image made ready to be drawn onto device contexts many times: its pixels
// premultiplied by alpha in a DIB section selected into a memory DC of its
// own. Drawing it gives what drawing the image with the imaging library at
// its own size gives, at the cost of a plain blit.
#pragma once

#include "pictures/DibSection.h"
#include "game/FrameImages.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstddef>
#include <memory>
#include <vector>

class CBlendBitmap {
public:
    // One image; a missing or empty one gives a bitmap that draws nothing.
    explicit CBlendBitmap(Gdiplus::Bitmap* image);
    // Images stacked top to bottom, each as wide as it is (a button's looks).
    explicit CBlendBitmap(const std::vector<Gdiplus::Bitmap*>& images);
    explicit CBlendBitmap(const FramePixels& frame);
    ~CBlendBitmap() = default;
    CBlendBitmap(const CBlendBitmap&) = delete;
    CBlendBitmap& operator=(const CBlendBitmap&) = delete;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // No translucent pixel anywhere: drawing it is a plain copy.
    bool IsOpaque() const;

    // A copy to draw on through DC(); drawing on it may leave its alpha
    // undefined, so it should only be drawn while it is opaque.
    std::unique_ptr<CBlendBitmap> Clone() const;
    HDC DC() const { return m_section ? m_section->DC() : nullptr; }

    // The whole bitmap at (x, y), blended by its alpha over what is there.
    void Draw(HDC hTarget, int x, int y) const;
    // The part (sx, sy, width, height) at (x, y), likewise.
    void DrawPart(HDC hTarget, int x, int y, int sx, int sy, int width, int height) const;

private:
    CBlendBitmap(int width, int height);
    // Pixels of a new top-down DIB section of the given size; null when it
    // cannot be made.
    DWORD* CreateSurface(int width, int height);
    void Build(const std::vector<Gdiplus::Bitmap*>& images);
    // Writes `height` rows of `width` ARGB pixels from `source` (rows
    // `stride` bytes apart) at row `top`, premultiplied.
    void WriteRows(int top, int width, int height, const BYTE* source, ptrdiff_t stride);

    int m_nWidth;
    int m_nHeight;
    // Each row band that holds no translucent pixel is copied, not blended.
    std::vector<bool> m_opaqueRows;
    DWORD* m_pPixels;
    std::unique_ptr<CDibSection> m_section;
};
