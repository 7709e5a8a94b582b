// Stretching the frame pieces: where the caps and the repeated slices land,
// at the window sizes the client meets and at sizes smaller than the caps.
#include "game/FrameImages.h"
#include "GameTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

// Every pixel of the source tells where it came from: its column in the
// green channel's two bytes and its row in the blue one.
Gdiplus::ARGB SourcePixel(int x, int y) { return 0xFF000000u | (static_cast<UINT>(x) << 8) | static_cast<UINT>(y); }

BitmapPtr MakeSource(int width, int height, const std::function<Gdiplus::ARGB(int, int)>& pixel = SourcePixel)
{
    BitmapPtr bitmap(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->SetPixel(x, y, Gdiplus::Color(pixel(x, y)));
    return bitmap;
}

// A built piece, read the way the painter reads it.
struct Piece {
    bool built = false;
    FramePixels frame;
    explicit operator bool() const { return built; }
    UINT GetWidth() const { return static_cast<UINT>(frame.width); }
    UINT GetHeight() const { return static_cast<UINT>(frame.height); }
    Gdiplus::ARGB At(int x, int y) const { return frame.pixels.at(static_cast<size_t>(y) * frame.width + x); }
};

Piece TitleBar(Gdiplus::Bitmap* source, int width)
{
    Piece piece;
    piece.built = BuildTitleBarPixels(source, width, piece.frame);
    return piece;
}

Piece SideEdge(Gdiplus::Bitmap* source, int height)
{
    Piece piece;
    piece.built = BuildSideEdgePixels(source, height, piece.frame);
    return piece;
}

Piece BottomEdge(Gdiplus::Bitmap* source, int width)
{
    Piece piece;
    piece.built = BuildBottomEdgePixels(source, width, piece.frame);
    return piece;
}

class FrameImagesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gdiplus.IsStarted()); }
    CGdiplusSession gdiplus;
};

struct TitleCase {
    int width;
    int sliceEnd;  // the repeated slices cover [19, sliceEnd)
};

TEST_F(FrameImagesTest, TitleBarHasCapsAndRepeatsTheMiddleSliceOverTheRightCapsStart)
{
    // 58 wide as the skin: left cap 0-18, slice 19-23, right cap 38-57.
    const BitmapPtr source = MakeSource(58, 24);
    for (const TitleCase& c : {TitleCase{1450, 1439}, TitleCase{1366, 1354}, TitleCase{30, 19}}) {
        SCOPED_TRACE(c.width);
        const Piece bar = TitleBar(source.get(), c.width);
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar.GetWidth(), static_cast<UINT>(c.width));
        ASSERT_EQ(bar.GetHeight(), 24u);
        const int rightCap = c.width - 20;
        for (int x = 0; x < c.width; ++x) {
            int column;
            if (x >= 19 && x < c.sliceEnd)
                column = 19 + (x - 19) % 5;
            else if (x >= rightCap)
                column = 38 + (x - rightCap);
            else
                column = x;
            for (int y : {0, 11, 23})
                ASSERT_EQ(bar.At(x, y), SourcePixel(column, y)) << "x " << x << " y " << y;
        }
    }
}

struct EdgeCase {
    int sourceHeight;
    int height;
    int sliceEnd;  // the repeated slices cover [0, sliceEnd)
};

TEST_F(FrameImagesTest, SideEdgeRepeatsTheTopTenthAndEndsInTheCorner)
{
    // 5 x 40 (left): slice rows 0-3, cap rows 26-39; 5 x 39 (right): slice
    // rows 0-2, cap rows 26-38. Height 10 is shorter than either cap.
    for (const EdgeCase& c : {EdgeCase{40, 665, 656}, EdgeCase{39, 665, 657}, EdgeCase{40, 10, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.sourceHeight << " to " << c.height);
        const BitmapPtr source = MakeSource(5, c.sourceHeight);
        const Piece edge = SideEdge(source.get(), c.height);
        ASSERT_TRUE(edge);
        ASSERT_EQ(edge.GetWidth(), 5u);
        ASSERT_EQ(edge.GetHeight(), static_cast<UINT>(c.height));
        const int slice = c.sourceHeight / 10;
        const int capTop = 2 * c.sourceHeight / 3;
        const int capAt = c.height - (c.sourceHeight - capTop);
        for (int y = 0; y < c.height; ++y) {
            const int row = y < c.sliceEnd ? y % slice : capTop + (y - capAt);
            for (int x : {0, 4})
                ASSERT_EQ(edge.At(x, y), SourcePixel(x, row)) << "x " << x << " y " << y;
        }
    }
}

TEST_F(FrameImagesTest, BottomEdgeIsWholeCopiesSideBySide)
{
    const BitmapPtr source = MakeSource(48, 5);
    for (int width : {1440, 1356, 100, 20}) {
        SCOPED_TRACE(width);
        const Piece edge = BottomEdge(source.get(), width);
        ASSERT_TRUE(edge);
        ASSERT_EQ(edge.GetWidth(), static_cast<UINT>(width));
        ASSERT_EQ(edge.GetHeight(), 5u);
        for (int x = 0; x < width; ++x)
            for (int y : {0, 4})
                ASSERT_EQ(edge.At(x, y), SourcePixel(x % 48, y)) << "x " << x;
    }
}

TEST_F(FrameImagesTest, TranslucentSourcePixelsKeepTheirAlpha)
{
    // Drawn onto a fresh transparent image, a translucent or invisible pixel
    // stays exactly what it was: nothing gets darkened or made opaque.
    const auto pixel = [](int x, int y) -> Gdiplus::ARGB {
        return x % 2 ? 0x00000000u : (0x80u << 24) | 0x00C08040u;
    };
    const BitmapPtr bottom = MakeSource(48, 5, pixel);
    const Piece edge = BottomEdge(bottom.get(), 96);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge.At(0, 0), 0x80C08040u);
    EXPECT_EQ(edge.At(49, 2) >> 24, 0u);
}

TEST_F(FrameImagesTest, NothingIsBuiltForNoSizeOrAnEmptySource)
{
    const BitmapPtr title = MakeSource(58, 24);
    const BitmapPtr side = MakeSource(5, 40);
    const BitmapPtr bottom = MakeSource(48, 5);
    const BitmapPtr empty(new Gdiplus::Bitmap(0, 0, PixelFormat32bppARGB));
    for (int size : {0, -5}) {
        EXPECT_FALSE(TitleBar(title.get(), size));
        EXPECT_FALSE(SideEdge(side.get(), size));
        EXPECT_FALSE(BottomEdge(bottom.get(), size));
    }
    for (Gdiplus::Bitmap* source : {empty.get(), static_cast<Gdiplus::Bitmap*>(nullptr)}) {
        EXPECT_FALSE(TitleBar(source, 100));
        EXPECT_FALSE(SideEdge(source, 100));
        EXPECT_FALSE(BottomEdge(source, 100));
    }
}

TEST_F(FrameImagesTest, SourcesTooSmallForASliceStillFinish)
{
    // Under ten pixels the repeated slice is empty; the stretch must not
    // spin forever on it.
    const BitmapPtr narrow = MakeSource(9, 24);
    const BitmapPtr shortEdge = MakeSource(5, 9);
    const Piece bar = TitleBar(narrow.get(), 200);
    const Piece edge = SideEdge(shortEdge.get(), 200);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(edge);
    // Left cap 0-2, right cap 6-8 at the far end.
    EXPECT_EQ(bar.At(2, 0), SourcePixel(2, 0));
    EXPECT_EQ(bar.At(199, 0), SourcePixel(8, 0));
    EXPECT_EQ(edge.At(0, 199), SourcePixel(0, 8));
}

}  // namespace
