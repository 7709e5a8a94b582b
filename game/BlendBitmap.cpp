#include "game/BlendBitmap.h"

#include "pictures/Pixels.h"

#include <algorithm>
#include <cstddef>

namespace {

int WidthOf(Gdiplus::Bitmap* image) { return image ? static_cast<int>(image->GetWidth()) : 0; }
int HeightOf(Gdiplus::Bitmap* image) { return image ? static_cast<int>(image->GetHeight()) : 0; }

}  // namespace

CBlendBitmap::CBlendBitmap(Gdiplus::Bitmap* image)
    : m_nWidth(0), m_nHeight(0), m_pPixels(nullptr)
{
    Build(std::vector<Gdiplus::Bitmap*>{image});
}

CBlendBitmap::CBlendBitmap(const std::vector<Gdiplus::Bitmap*>& images)
    : m_nWidth(0), m_nHeight(0), m_pPixels(nullptr)
{
    Build(images);
}

CBlendBitmap::CBlendBitmap(const FramePixels& frame)
    : m_nWidth(0), m_nHeight(0), m_pPixels(nullptr)
{
    // The rows are read straight from the buffer, so its pixel count must match the stated size.
    if (frame.pixels.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) ||
        !CreateSurface(frame.width, frame.height))
        return;
    WriteRows(0, frame.width, frame.height, reinterpret_cast<const BYTE*>(frame.pixels.data()),
              static_cast<ptrdiff_t>(frame.width) * sizeof(Gdiplus::ARGB));
}

CBlendBitmap::CBlendBitmap(int width, int height)
    : m_nWidth(0), m_nHeight(0), m_pPixels(nullptr)
{
    CreateSurface(width, height);
}

DWORD* CBlendBitmap::CreateSurface(int width, int height)
{
    auto section = std::make_unique<CDibSection>(width, height, true);
    if (!section->IsValid())
        return nullptr;
    // Members change only once the section is valid, so a failure leaves the empty state intact.
    m_section = std::move(section);
    // Rows start as not opaque, so a row that is never written is blended and not copied.
    m_opaqueRows.assign(static_cast<size_t>(height), false);
    m_nWidth = width;
    m_nHeight = height;
    m_pPixels = m_section->Pixels();
    return m_pPixels;
}

void CBlendBitmap::Build(const std::vector<Gdiplus::Bitmap*>& images)
{
    int width = 0;
    int height = 0;
    for (Gdiplus::Bitmap* image : images) {
        // The widest image sets the width and the heights add up: 20 by 10 above 30 by 12 makes 30
        // by 22.
        width = std::max(width, WidthOf(image));
        height += HeightOf(image);
    }
    if (!CreateSurface(width, height))
        return;
    int top = 0;
    for (Gdiplus::Bitmap* image : images) {
        const int w = WidthOf(image);
        const int h = HeightOf(image);
        Gdiplus::Rect area(0, 0, w, h);
        Gdiplus::BitmapData data{};
        if (w > 0 && h > 0 &&
            image->LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
            WriteRows(top, w, h, static_cast<const BYTE*>(data.Scan0), data.Stride);
            image->UnlockBits(&data);
        }
        // Advances even if the image could not be locked, so the images below keep their expected
        // rows.
        top += h;
    }
}

// The flush lets pending GDI drawing finish before the section's memory is touched directly.
void CBlendBitmap::WriteRows(int top, int width, int height, const BYTE* source, ptrdiff_t stride)
{
    ::GdiFlush();
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may be negative for a bottom-up source, hence the signed
        // offset.
        const auto* row = reinterpret_cast<const DWORD*>(source + y * stride);
        DWORD* target = m_pPixels + static_cast<size_t>(top + y) * m_nWidth;
        // A row narrower than the bitmap leaves columns on its right unwritten, so it cannot count
        // as opaque.
        bool opaque = width == m_nWidth;
        for (int x = 0; x < width; ++x) {
            const DWORD argb = row[x];
            opaque = opaque && (argb >> 24) == 0xFF;
            // The blend takes colours premultiplied by alpha, as the imaging
            // library hands them to it.
            target[x] = Premultiply(argb);
        }
        m_opaqueRows[static_cast<size_t>(top + y)] = opaque;
    }
}

bool CBlendBitmap::IsOpaque() const
{
    // Without a section the row list is empty, and all_of alone would answer true.
    return DC() && std::all_of(m_opaqueRows.begin(), m_opaqueRows.end(), [](bool row) { return row; });
}

std::unique_ptr<CBlendBitmap> CBlendBitmap::Clone() const
{
    std::unique_ptr<CBlendBitmap> copy(new CBlendBitmap(m_nWidth, m_nHeight));
    if (copy->DC() && DC()) {
        ::BitBlt(copy->DC(), 0, 0, m_nWidth, m_nHeight, DC(), 0, 0, SRCCOPY);
        copy->m_opaqueRows = m_opaqueRows;
    }
    return copy;
}

void CBlendBitmap::Draw(HDC hTarget, int x, int y) const { DrawPart(hTarget, x, y, 0, 0, m_nWidth, m_nHeight); }

void CBlendBitmap::DrawPart(HDC hTarget, int x, int y, int sx, int sy, int width, int height) const
{
    // A part reaching outside the bitmap is not clipped; nothing is drawn at all.
    if (!hTarget || !DC() || width <= 0 || height <= 0 || sx < 0 || sy < 0 || sx + width > m_nWidth ||
        sy + height > m_nHeight)
        return;
    // Only the rows of this part count, so an opaque image in a stack is copied even if its
    // neighbours are translucent.
    const bool opaque = std::all_of(m_opaqueRows.begin() + sy, m_opaqueRows.begin() + sy + height, [](bool row) { return row; });
    if (opaque) {
        // Over anything, an opaque pixel is just itself.
        ::BitBlt(hTarget, x, y, width, height, DC(), sx, sy, SRCCOPY);
        return;
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 0xFF, AC_SRC_ALPHA};
    ::GdiAlphaBlend(hTarget, x, y, width, height, DC(), sx, sy, width, height, blend);
}
