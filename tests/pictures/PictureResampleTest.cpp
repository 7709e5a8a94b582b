// Resizing premultiplied pictures for a display scale: flat colour stays
// exactly flat, what lies around a shape leaves no colour on its edges, and
// no colour ever exceeds its alpha.
#include "pictures/PictureResample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
    // A shape with a gold rim two pixels wide round a dark brown inside, on
    // clear pixels, as the skin's buttons are drawn. Clear pixels hold no
    // colour once premultiplied, so whatever a reduction shows on the
    // shape's edges must be a mix of the shape's own colours, its alpha
    // aside: a lobe that reaches past the rim into the brown would mix in
    // "less brown" and leave a fringe darker than the rim.
    const int gold[3] = {230, 180, 40};
    const int brown[3] = {60, 30, 90};
    int lowest[3];
    int highest[3];
    for (int c = 0; c < 3; ++c) {
        lowest[c] = std::min(gold[c], brown[c]);
        highest[c] = std::max(gold[c], brown[c]);
    }
    for (const Sizes& s : kSizes) {
        if (s.width >= s.sourceWidth)
            continue;  // reductions only: the display scales between the drawn ones
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
        std::vector<std::uint32_t> source(static_cast<size_t>(s.sourceWidth) * s.sourceHeight, 0u);
        const int left = s.sourceWidth / 4;
        const int right = s.sourceWidth * 3 / 4;
        const int top = s.sourceHeight / 4;
        const int bottom = s.sourceHeight * 3 / 4;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const bool rim = x < left + 2 || x >= right - 2 || y < top + 2 || y >= bottom - 2;
                const int* colour = rim ? gold : brown;
                source[static_cast<size_t>(y) * s.sourceWidth + x] = Pixel(255, colour[0], colour[1], colour[2]);
            }
        }
        const std::vector<std::uint32_t> result =
            ResamplePremultiplied(source, s.sourceWidth, s.sourceHeight, s.width, s.height);
        ASSERT_EQ(static_cast<size_t>(s.width) * s.height, result.size());
        int edges = 0;
        for (size_t i = 0; i < result.size(); ++i) {
            const std::uint32_t p = result[i];
            const int a = A(p);
            if (a > 0 && a < 255)
                ++edges;
            // Premultiplied: each colour between the shape's lowest and
            // highest at this alpha, give or take rounding.
            const int colours[3] = {R(p), G(p), B(p)};
            for (int c = 0; c < 3; ++c) {
                EXPECT_GE(colours[c], lowest[c] * a / 255 - 1) << "pixel " << i % s.width << ", " << i / s.width;
                EXPECT_LE(colours[c], (highest[c] * a + 254) / 255 + 1) << "pixel " << i % s.width << ", " << i / s.width;
            }
        }
        EXPECT_GT(edges, 0) << "the shape's edges were not filtered at all";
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
