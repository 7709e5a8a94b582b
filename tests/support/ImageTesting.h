// GDI+ for the image tests, and plain pixel access to what they compose.
#pragma once

#include "framework/GdiplusSession.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using ImagePtr = std::unique_ptr<Gdiplus::Bitmap>;

// Wine's own sans-serif face, which a fresh Wine prefix does not register.
// Registered privately before GDI+ looks for its generic sans-serif family, so
// text is drawn as on any Windows machine; where the file is missing, nothing changes.
inline void RegisterWineSansSerifFace()
{
    static const bool registered =
        ::AddFontResourceExW(L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf", FR_PRIVATE, nullptr) > 0;
    (void)registered;
}

// GDI+ for one test; every image the test makes is gone by TearDown.
class GdiplusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterWineSansSerifFace();
        m_session = std::make_unique<CGdiplusSession>();
        ASSERT_TRUE(m_session->IsStarted());
    }
    void TearDown() override { m_session.reset(); }

private:
    std::unique_ptr<CGdiplusSession> m_session;
};

// Every pixel as ARGB, row by row; empty for an image without a picture.
struct Pixels {
    UINT width = 0;
    UINT height = 0;
    std::vector<Gdiplus::ARGB> argb;

    explicit Pixels(Gdiplus::Bitmap* image)
    {
        width = image->GetWidth();
        height = image->GetHeight();
        if (!width || !height)
            return;
        Gdiplus::Rect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
        Gdiplus::BitmapData data = {};
        if (image->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
            return;
        argb.resize(static_cast<size_t>(width) * height);
        for (UINT y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const BYTE*>(data.Scan0) +
                                                                     static_cast<ptrdiff_t>(y) * data.Stride);
            std::copy(row, row + width, argb.begin() + static_cast<ptrdiff_t>(y) * width);
        }
        image->UnlockBits(&data);
    }
    Gdiplus::ARGB at(UINT x, UINT y) const { return argb.at(static_cast<size_t>(y) * width + x); }
    BYTE alphaAt(UINT x, UINT y) const { return static_cast<BYTE>(at(x, y) >> 24); }
};

// An image holding the given straight ARGB pixels row by row, kept in
// `format` (the imaging library converts them).
inline ImagePtr ImageOfPixels(UINT width, UINT height, const std::vector<Gdiplus::ARGB>& argb,
                              Gdiplus::PixelFormat format = PixelFormat32bppARGB)
{
    auto image = std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(width), static_cast<INT>(height), format);
    Gdiplus::Rect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData data = {};
    data.Width = width;
    data.Height = height;
    data.Stride = static_cast<INT>(width) * 4;
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = const_cast<Gdiplus::ARGB*>(argb.data());
    if (argb.size() == static_cast<size_t>(width) * height &&
        image->LockBits(&all, Gdiplus::ImageLockModeWrite | Gdiplus::ImageLockModeUserInputBuf,
                        PixelFormat32bppARGB, &data) == Gdiplus::Ok)
        image->UnlockBits(&data);
    return image;
}

// Straight colours that blending treats each in its own way: clear with and
// without colour, nearly clear, a quarter, half, three quarters and nearly
// opaque, and opaque.
inline const std::vector<Gdiplus::ARGB>& BlendingColours()
{
    static const std::vector<Gdiplus::ARGB> colours = {0x00000000, 0x00FFFFFF, 0x01FF8040, 0x40123456, 0x80FF0000,
                                                       0x80FFFFFF, 0xC00080FF, 0xFE7F7F7F, 0xFF2040A0, 0xFFFFFFFF};
    return colours;
}

// An opaque or translucent image of one colour.
inline ImagePtr SolidImage(UINT width, UINT height, Gdiplus::ARGB colour)
{
    auto image = std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(width), static_cast<INT>(height),
                                                   PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(image.get());
    graphics.Clear(Gdiplus::Color(colour));
    return image;
}
