// The edges of the fitted pictures: between the drawn scales every picture
// is the 2x drawing reduced, and no pixel of it may come out darker than
// everything of the drawing it stands for, which is the dark fringe a
// filter's negative lobe leaves beside a bright rim.
#include "login/LoginSkin.h"
#include "product/SkinImages.h"
#include "support/ImageTesting.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SkinFringeTest : public GdiplusTest {};

// Premultiplied pixels, row after row.
struct Premultiplied {
    int width = 0;
    int height = 0;
    std::vector<Gdiplus::ARGB> pixels;

    explicit Premultiplied(Gdiplus::Bitmap* image)
    {
        width = static_cast<int>(image->GetWidth());
        height = static_cast<int>(image->GetHeight());
        Gdiplus::Rect all(0, 0, width, height);
        Gdiplus::BitmapData data = {};
        if (!width || !height ||
            image->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
            width = height = 0;
            return;
        }
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const BYTE*>(data.Scan0) +
                                                                     static_cast<ptrdiff_t>(y) * data.Stride);
            std::copy(row, row + width, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
        }
        image->UnlockBits(&data);
    }

    // The pixel's brightness (the sum of its colours) as it shows over a
    // background of grey level `under`.
    int BrightnessOver(int x, int y, int under) const
    {
        const Gdiplus::ARGB p = pixels[static_cast<size_t>(y) * width + x];
        const int alpha = static_cast<int>(p >> 24);
        const int colours = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
        return colours + 3 * (under * (255 - alpha) + 127) / 255;
    }
};

// Where the fitted picture shows a pixel darker, over a black and over a
// white background, than every pixel of the drawing under it (the drawing's
// pixels its area covers, and one more on each side); empty when none.
std::string DarkerThanTheDrawing(const Premultiplied& drawing, const Premultiplied& fitted)
{
    const double scaleX = static_cast<double>(drawing.width) / fitted.width;
    const double scaleY = static_cast<double>(drawing.height) / fitted.height;
    // A little over a rounding of each channel.
    constexpr int kSlack = 6;
    for (int under : {0, 255}) {
        for (int y = 0; y < fitted.height; ++y) {
            const int top = std::max(static_cast<int>(std::floor(y * scaleY)) - 1, 0);
            const int bottom = std::min(static_cast<int>(std::ceil((y + 1) * scaleY)) + 1, drawing.height);
            for (int x = 0; x < fitted.width; ++x) {
                const int left = std::max(static_cast<int>(std::floor(x * scaleX)) - 1, 0);
                const int right = std::min(static_cast<int>(std::ceil((x + 1) * scaleX)) + 1, drawing.width);
                int darkest = 3 * 255;
                for (int sy = top; sy < bottom; ++sy)
                    for (int sx = left; sx < right; ++sx)
                        darkest = std::min(darkest, drawing.BrightnessOver(sx, sy, under));
                const int shown = fitted.BrightnessOver(x, y, under);
                if (shown < darkest - kSlack) {
                    std::ostringstream where;
                    where << "(" << x << ", " << y << ") over " << under << " shows " << shown
                          << ", the drawing under it no less than " << darkest;
                    return where.str();
                }
            }
        }
    }
    return std::string();
}

const UINT kFittedScales[] = {120, 144};

TEST_F(SkinFringeTest, NoButtonStateComesOutDarkerThanItsDrawing)
{
    const UINT strips[] = {IDB_OFFICIAL_SITE, IDB_RECHARGE,    IDB_FORUM,      IDB_SERVICE,  IDB_LOGIN_CLOSE,
                           IDB_LOGIN_MINIMIZE, IDB_GAME_CLOSE, IDB_GAME_MINIMIZE, IDB_GAME_SETTINGS, IDB_GAME_HIDE};
    for (UINT id : strips) {
        const ImagePtr strip = LoadPngResource(id, 2);
        std::vector<ImagePtr> drawn = SplitStateStrip(strip.get());
        for (UINT dpi : kFittedScales) {
            std::vector<ImagePtr> fitted = LoadStateStripForDpi(id, dpi);
            ASSERT_EQ(drawn.size(), fitted.size());
            for (size_t state = 0; state < drawn.size(); ++state) {
                SCOPED_TRACE(::testing::Message() << "strip " << id << " state " << state << " at " << dpi);
                const Premultiplied fittedPixels(fitted[state].get());
                ASSERT_GT(fittedPixels.width, 0);
                EXPECT_EQ("", DarkerThanTheDrawing(Premultiplied(drawn[state].get()), fittedPixels));
            }
        }
    }
}

TEST_F(SkinFringeTest, NoPictureAndNotTheSkinComesOutDarkerThanItsDrawing)
{
    const UINT pictures[] = {IDB_UPDATE_FRAME1, IDB_UPDATE_FRAME2,  IDB_UPDATE_FRAME3,   IDB_UPDATE_FRAME4,
                             IDB_GAME_TITLE_BAR, IDB_GAME_LEFT_EDGE, IDB_GAME_RIGHT_EDGE, IDB_GAME_BOTTOM_EDGE};
    for (UINT id : pictures) {
        const Premultiplied drawing(LoadPngResource(id, 2).get());
        for (UINT dpi : kFittedScales) {
            SCOPED_TRACE(::testing::Message() << "picture " << id << " at " << dpi);
            const Premultiplied fitted(LoadPictureForDpi(id, dpi).get());
            ASSERT_GT(fitted.width, 0);
            EXPECT_EQ("", DarkerThanTheDrawing(drawing, fitted));
        }
    }
    const auto logo = [](UINT artScale) { return LoadPngResource(IDB_LOGO, artScale); };
    const Premultiplied skinDrawing(CLoginSkin::ForDpi(192, logo).get());
    for (UINT dpi : kFittedScales) {
        SCOPED_TRACE(::testing::Message() << "the login skin at " << dpi);
        const Premultiplied fitted(CLoginSkin::ForDpi(dpi, logo).get());
        ASSERT_GT(fitted.width, 0);
        EXPECT_EQ("", DarkerThanTheDrawing(skinDrawing, fitted));
    }
}

}  // namespace
