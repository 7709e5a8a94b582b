// Resizing premultiplied pictures for a display scale: flat colour stays
// exactly flat, what lies around a shape leaves no colour on its edges, and
// no colour ever exceeds its alpha.
#include "framework/PictureResample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t Pixel(int a, int r, int g, int b)
{
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

int A(std::uint32_t p) { return static_cast<int>(p >> 24); }
int R(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int G(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int B(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

struct Sizes {
    int sourceWidth, sourceHeight, width, height;
};
// The reductions and the enlargement the display scales ask for, odd sizes included.
const Sizes kSizes[] = {{64, 40, 40, 25}, {64, 40, 48, 30}, {64, 40, 56, 35}, {39, 17, 37, 16}, {32, 20, 40, 25}};

TEST(PictureResampleTest, AFlatPictureStaysExactlyFlatAtEverySize)
{
    const std::uint32_t colour = Pixel(200, 120, 60, 10);
    for (const Sizes& s : kSizes) {
        SCOPED_TRACE(::testing::Message() << s.sourceWidth << "x" << s.sourceHeight << " to " << s.width << "x"
                                          << s.height);
        const std::vector<std::uint32_t> source(static_cast<size_t>(s.sourceWidth) * s.sourceHeight, colour);
        const std::vector<std::uint32_t> result =
            ResamplePremultiplied(source, s.sourceWidth, s.sourceHeight, s.width, s.height);
        ASSERT_EQ(static_cast<size_t>(s.width) * s.height, result.size());
        for (std::uint32_t p : result)
            ASSERT_EQ(colour, p);
    }
}

TEST(PictureResampleTest, ClearSurroundingsLeaveNoColourOnAShapesEdges)
{
    // An opaque white square on clear pixels that still carry a colour, as
    // pictures saved without premultiplying do once premultiplied: zero.
    // Filtered straight, the clear red would bleed into the white's edges.
    for (const Sizes& s : kSizes) {
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
        std::vector<std::uint32_t> source(static_cast<size_t>(s.sourceWidth) * s.sourceHeight, 0u);
        for (int y = s.sourceHeight / 4; y < s.sourceHeight * 3 / 4; ++y)
            for (int x = s.sourceWidth / 4; x < s.sourceWidth * 3 / 4; ++x)
                source[static_cast<size_t>(y) * s.sourceWidth + x] = Pixel(255, 255, 255, 255);
        const std::vector<std::uint32_t> result =
            ResamplePremultiplied(source, s.sourceWidth, s.sourceHeight, s.width, s.height);
        ASSERT_EQ(static_cast<size_t>(s.width) * s.height, result.size());
        int edges = 0;
        for (std::uint32_t p : result) {
            // Premultiplied white: every colour equals the alpha, give or take rounding.
            EXPECT_LE(std::abs(R(p) - A(p)), 1);
            EXPECT_LE(std::abs(G(p) - A(p)), 1);
            EXPECT_LE(std::abs(B(p) - A(p)), 1);
            EXPECT_LE(R(p), A(p));
            if (A(p) > 0 && A(p) < 255)
                ++edges;
        }
        EXPECT_GT(edges, 0) << "the square's edges were not filtered at all";
        // The middle stays the square, the corners stay clear.
        EXPECT_EQ(Pixel(255, 255, 255, 255), result[static_cast<size_t>(s.height / 2) * s.width + s.width / 2]);
        EXPECT_EQ(0u, result[0]);
    }
}

TEST(PictureResampleTest, SharpStepsNeverRingPastTheirAlpha)
{
    // Pairs of white, black, white and clear columns: where the kernel's
    // negative lobes lift a colour next to black while the alpha dips next
    // to clear, the colour would exceed its alpha, which a premultiplied
    // pixel cannot hold.
    const int sourceWidth = 30;
    const int sourceHeight = 4;
    const std::uint32_t columns[] = {Pixel(255, 255, 255, 255), Pixel(255, 0, 0, 0), Pixel(255, 255, 255, 255), 0u};
    std::vector<std::uint32_t> source(static_cast<size_t>(sourceWidth) * sourceHeight);
    for (int y = 0; y < sourceHeight; ++y)
        for (int x = 0; x < sourceWidth; ++x)
            source[static_cast<size_t>(y) * sourceWidth + x] = columns[(x / 2) % 4];
    for (int width : {11, 19, 23, 37}) {
        for (std::uint32_t p : ResamplePremultiplied(source, sourceWidth, sourceHeight, width, 3)) {
            EXPECT_LE(R(p), A(p));
            EXPECT_LE(G(p), A(p));
            EXPECT_LE(B(p), A(p));
        }
    }
}

TEST(PictureResampleTest, NoPictureForSizesThatAreNotPositive)
{
    const std::vector<std::uint32_t> source(4, Pixel(255, 1, 2, 3));
    EXPECT_TRUE(ResamplePremultiplied(source, 2, 2, 0, 2).empty());
    EXPECT_TRUE(ResamplePremultiplied(source, 2, 2, 2, -1).empty());
    EXPECT_TRUE(ResamplePremultiplied(source, 0, 2, 2, 2).empty());
    // A source shorter than its size says holds no picture either.
    EXPECT_TRUE(ResamplePremultiplied(source, 3, 2, 2, 2).empty());
}

}  // namespace
