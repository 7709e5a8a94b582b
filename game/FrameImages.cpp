#include "game/FrameImages.h"

#include "pictures/Pixels.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Pixels of a 32-bit ARGB image, row after row.
struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<Gdiplus::ARGB> pixels;

    // No range check: callers must keep x and y inside the block.
    Gdiplus::ARGB At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool ReadPixels(Gdiplus::Bitmap* source, PixelBlock& block)
{
    if (!source)
        return false;
    const int width = static_cast<int>(source->GetWidth());
    const int height = static_cast<int>(source->GetHeight());
    if (width <= 0 || height <= 0)
        return false;
    Gdiplus::Rect area(0, 0, width, height);
    Gdiplus::BitmapData data{};
    // Locking with this format has the library convert other pixel formats to 32-bit ARGB.
    if (source->LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return false;
    block.width = width;
    block.height = height;
    block.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Rows lie Stride bytes apart, which can differ from width * 4 and can be negative, so
        // each is copied by itself.
        const auto* row = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const BYTE*>(data.Scan0) +
                                                                 static_cast<ptrdiff_t>(y) * data.Stride);
        std::copy(row, row + width, block.pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    source->UnlockBits(&data);
    return true;
}

// A new, fully transparent canvas composed in memory: cutting slices and
// drawing each of them through the imaging library costs far more than the
// copying itself.
class Canvas {
public:
    // The canvas holds no pixels of its own; it resets the caller's FramePixels and draws into it,
    // so that must outlive the canvas.
    Canvas(FramePixels& target, int width, int height) : m_target(target)
    {
        m_target.width = width;
        m_target.height = height;
        m_target.pixels.assign(static_cast<size_t>(width) * height, 0);
    }

    // Draws the part (sx, sy, w, h) of `source` at (x, y) at its own size,
    // clipped to the canvas.
    void Draw(const PixelBlock& source, int sx, int sy, int w, int h, int x, int y)
    {
        for (int row = 0; row < h; ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= m_target.height)
                continue;
            for (int column = 0; column < w; ++column) {
                const int tx = x + column;
                if (tx < 0 || tx >= m_target.width)
                    continue;
                Gdiplus::ARGB& target = m_target.pixels[static_cast<size_t>(ty) * m_target.width + tx];
                target = OverStraight(target, source.At(sx + column, sy + row));
            }
        }
    }

private:
    FramePixels& m_target;
};

}  // namespace

bool BuildTitleBarPixels(Gdiplus::Bitmap* source, int width, FramePixels& out)
{
    out = FramePixels();
    PixelBlock src;
    if (width <= 0 || !ReadPixels(source, src))
        return false;
    const int w = src.width;
    const int h = src.height;
    // For a source 100 wide: the left cap is columns 0 to 32, the slice 33 to 42, and the right
    // cap 66 to 99, 34 wide. The right cap takes whatever the rounding leaves over.
    const int leftCapWidth = w / 3;
    const int sliceLeft = w / 3;
    const int sliceWidth = w / 10;
    const int rightCapLeft = 2 * w / 3;
    const int rightCapWidth = w - rightCapLeft;

    Canvas canvas(out, width, h);
    canvas.Draw(src, 0, 0, leftCapWidth, h, 0, 0);
    // In a bar narrower than the cap this x is negative, and the clipping drops the columns to the
    // left of 0.
    canvas.Draw(src, rightCapLeft, 0, rightCapWidth, h, width - rightCapWidth, 0);
    // The repetition runs on over the right cap's first columns; those
    // columns of the skin match the slice, so no seam shows.
    if (sliceWidth > 0) {
        // With the 100-wide source and a bar of 200, the right cap starts at 166 and slices go at
        // 33, 43 and so on to 173.
        for (int x = leftCapWidth; x < width - rightCapWidth + sliceWidth; x += sliceWidth)
            canvas.Draw(src, sliceLeft, 0, sliceWidth, h, x, 0);
    }
    return true;
}

bool BuildSideEdgePixels(Gdiplus::Bitmap* source, int height, FramePixels& out)
{
    out = FramePixels();
    PixelBlock src;
    if (height <= 0 || !ReadPixels(source, src))
        return false;
    const int w = src.width;
    const int h = src.height;
    const int sliceHeight = h / 10;
    const int capTop = 2 * h / 3;
    const int capHeight = h - capTop;

    Canvas canvas(out, w, height);
    // A source 60 high gives slices of 6 rows and a cap of 20. At height 100 the cap starts at 80,
    // and the last slice, at 84, is blended over part of it.
    canvas.Draw(src, 0, capTop, w, capHeight, 0, height - capHeight);
    if (sliceHeight > 0) {
        for (int y = 0; y < height - capHeight + sliceHeight; y += sliceHeight)
            canvas.Draw(src, 0, 0, w, sliceHeight, 0, y);
    }
    return true;
}

bool BuildBottomEdgePixels(Gdiplus::Bitmap* source, int width, FramePixels& out)
{
    out = FramePixels();
    PixelBlock src;
    if (width <= 0 || !ReadPixels(source, src))
        return false;
    Canvas canvas(out, width, src.height);
    // The last copies may run past the right edge and are clipped. The step is at least 1, since
    // ReadPixels rejects an empty source.
    for (int x = 0; x < width + src.width; x += src.width)
        canvas.Draw(src, 0, 0, src.width, src.height, x, 0);
    return true;
}
