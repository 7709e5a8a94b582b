// The program's own pixel arithmetic against the imaging library's: the
// same premultiplied pixels for every colour at every alpha.
#include "pictures/Pixels.h"
#include "support/ImageTesting.h"

#include <cstdint>
#include <vector>

namespace {

class PixelsTest : public GdiplusTest {};

TEST_F(PixelsTest, PremultiplyingGivesWhatTheImagingLibraryGivesForEveryColourAndAlpha)
{
    // Row = alpha, column = the colour of all three channels, each channel a
    // little apart so that a channel mixed up with another shows.
    std::vector<Gdiplus::ARGB> straight;
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        for (std::uint32_t colour = 0; colour < 256; ++colour)
            straight.push_back((alpha << 24) | (colour << 16) | (((colour + 85) & 0xFF) << 8) | ((colour + 170) & 0xFF));
    ImagePtr image(ImageOfPixels(256, 256, straight));
    Gdiplus::Rect all(0, 0, 256, 256);
    Gdiplus::BitmapData data{};
    ASSERT_EQ(Gdiplus::Ok, image->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data));
    int wrong = 0;
    for (int y = 0; y < 256; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        for (int x = 0; x < 256; ++x) {
            const std::uint32_t pixel = straight[static_cast<size_t>(y) * 256 + x];
            if (Premultiply(pixel) != row[x] && ++wrong <= 5)
                ADD_FAILURE() << std::hex << pixel << ": ours " << Premultiply(pixel) << ", theirs " << row[x];
        }
    }
    image->UnlockBits(&data);
    EXPECT_EQ(0, wrong);
}

}  // namespace
