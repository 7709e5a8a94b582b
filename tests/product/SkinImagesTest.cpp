// Loading pictures from resources, canvases, drawing, state strips, and
// fitting them to a scale.
#include "product/SkinImages.h"
#include "support/ImageTesting.h"
#include "resource.h"
#include "test_resource.h"

#include <psapi.h>

#include <algorithm>
#include <array>

namespace {

constexpr Gdiplus::ARGB kBackground = 0xFF2040A0;
constexpr Gdiplus::ARGB kLogo = 0xFF30B050;

class SkinImagesTest : public GdiplusTest {};

// The process's commit charge, its private bytes. Wine leaves PrivateUsage at
// 0 but keeps PagefileUsage, which Windows reports with the same value.
SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    return std::max(counters.PrivateUsage, counters.PagefileUsage);
}

TEST_F(SkinImagesTest, PngResourceDecodesWithItsAlpha)
{
    ImagePtr image(LoadPngResource(IDP_TEST_ALPHA_RAMP));
    ASSERT_NE(nullptr, image);
    Pixels pixels(image.get());
    ASSERT_EQ(4u, pixels.width);
    ASSERT_EQ(1u, pixels.height);
    EXPECT_EQ(0, pixels.alphaAt(0, 0));
    EXPECT_EQ(64, pixels.alphaAt(1, 0));
    EXPECT_EQ(128, pixels.alphaAt(2, 0));
    EXPECT_EQ(0xFF102030u, pixels.at(3, 0));
}

TEST_F(SkinImagesTest, MissingOrUndecodableResourceGivesAnEmptyImageThatDrawsNothing)
{
    for (UINT id : {UINT(IDP_TEST_MISSING), UINT(IDP_TEST_UNDECODABLE)}) {
        SCOPED_TRACE(id);
        ImagePtr empty(LoadPngResource(id));
        ASSERT_NE(nullptr, empty);
        EXPECT_EQ(0u, empty->GetWidth());
        EXPECT_EQ(0u, empty->GetHeight());

        ImagePtr canvas(SolidImage(4, 4, kBackground));
        DrawImageAt(canvas.get(), empty.get(), 0, 0);
        Pixels after(canvas.get());
        for (Gdiplus::ARGB pixel : after.argb)
            EXPECT_EQ(kBackground, pixel);

        ImagePtr picture(LoadPngResource(IDP_TEST_ALPHA_RAMP));
        DrawImageAt(empty.get(), picture.get(), 0, 0);
        EXPECT_EQ(0u, empty->GetWidth());
    }
}

// The PNG bytes are copied for the decoder; that copy has to go with the
// image, or every load of a picture leaks its size.
TEST_F(SkinImagesTest, LoadingAndDeletingPicturesDoesNotGrowPrivateMemory)
{
    auto loadAndDelete = [](int count) {
        for (int i = 0; i < count; ++i) {
            ImagePtr image(LoadPngResource(IDP_TEST_NOISE));
            ASSERT_EQ(96u, image->GetWidth());
        }
    };
    loadAndDelete(200);
    const SIZE_T before = PrivateBytes();
    loadAndDelete(2000);
    const SIZE_T after = PrivateBytes();
    // 2,000 leaked copies of the 37 KB picture would be some 70 MB.
    EXPECT_LT(after, before + 4 * 1024 * 1024) << "before " << before << ", after " << after;
}

TEST_F(SkinImagesTest, CanvasStartsFullyTransparentAndZeroSizeHoldsNoPicture)
{
    ImagePtr canvas(CreateCanvas(7, 5));
    Pixels pixels(canvas.get());
    ASSERT_EQ(7u, pixels.width);
    ASSERT_EQ(5u, pixels.height);
    for (Gdiplus::ARGB pixel : pixels.argb)
        EXPECT_EQ(0u, pixel);
    EXPECT_EQ(PixelFormat32bppARGB, canvas->GetPixelFormat());

    for (auto size : {std::array<UINT, 2>{0, 5}, std::array<UINT, 2>{7, 0}}) {
        ImagePtr empty(CreateCanvas(size[0], size[1]));
        EXPECT_EQ(0u, empty->GetWidth());
        EXPECT_EQ(0u, empty->GetHeight());
    }
}

TEST_F(SkinImagesTest, DrawingBlendsByAlphaAtOwnSizeAndClipsAtTheEdge)
{
    ImagePtr canvas(SolidImage(8, 3, kBackground));
    ImagePtr ramp(LoadPngResource(IDP_TEST_ALPHA_RAMP));
    DrawImageAt(canvas.get(), ramp.get(), 5, 1);  // the opaque fourth pixel falls off the edge
    Pixels pixels(canvas.get());
    EXPECT_EQ(kBackground, pixels.at(5, 1));       // alpha 0 leaves it
    EXPECT_EQ(kBackground, pixels.at(4, 1));
    EXPECT_EQ(kBackground, pixels.at(6, 0));
    EXPECT_EQ(kBackground, pixels.at(6, 2));
    // Source over: the background's blue 0xA0 moves towards the ramp's 0x30 by alpha.
    auto blue = [&](UINT x) { return static_cast<int>(pixels.at(x, 1) & 0xFF); };
    EXPECT_EQ(0xFF, pixels.alphaAt(6, 1));
    EXPECT_NEAR(0xA0 - (0xA0 - 0x30) * 64 / 255, blue(6), 3);
    EXPECT_NEAR(0xA0 - (0xA0 - 0x30) * 128 / 255, blue(7), 3);

    // A picture that claims a low resolution is still drawn pixel for pixel.
    ImagePtr lowDpi(SolidImage(2, 2, kLogo));
    lowDpi->SetResolution(48.0f, 48.0f);
    ImagePtr target(CreateCanvas(6, 6));
    DrawImageAt(target.get(), lowDpi.get(), 1, 1);
    Pixels drawn(target.get());
    EXPECT_EQ(kLogo, drawn.at(1, 1));
    EXPECT_EQ(kLogo, drawn.at(2, 2));
    EXPECT_EQ(0u, drawn.at(3, 3));
    EXPECT_EQ(0u, drawn.at(3, 1));
}

// The skin is composed by the program's own blending; it has to give the
// very pixels the imaging library gave when it drew the same pictures onto
// the same straight-alpha canvas, or the skin would change under the player.
// Every colour of the picture meets every colour of the canvas, at places
// that fit and that run over each edge, from straight and from
// premultiplied pictures.
TEST_F(SkinImagesTest, DrawingGivesThePixelsTheImagingLibraryGivesOnACanvas)
{
    const std::vector<Gdiplus::ARGB>& colours = BlendingColours();
    const UINT size = static_cast<UINT>(colours.size());
    std::vector<Gdiplus::ARGB> canvasPixels;
    std::vector<Gdiplus::ARGB> picturePixels;
    for (UINT y = 0; y < size; ++y)
        for (UINT x = 0; x < size; ++x) {
            canvasPixels.push_back(colours[y]);
            picturePixels.push_back(colours[x]);
        }
    const POINT places[] = {{0, 0}, {-3, 2}, {4, -5}, {7, 7}};
    for (Gdiplus::PixelFormat format : {PixelFormat32bppARGB, PixelFormat32bppPARGB}) {
        ImagePtr picture(ImageOfPixels(size, size, picturePixels, format));
        for (const POINT& place : places) {
            SCOPED_TRACE(testing::Message() << "format " << format << " at " << place.x << "," << place.y);
            ImagePtr ours(ImageOfPixels(size, size, canvasPixels));
            ImagePtr theirs(ImageOfPixels(size, size, canvasPixels));
            DrawImageAt(ours.get(), picture.get(), place.x, place.y);
            {
                Gdiplus::Graphics graphics(theirs.get());
                graphics.DrawImage(picture.get(), static_cast<INT>(place.x), static_cast<INT>(place.y),
                                   static_cast<INT>(size), static_cast<INT>(size));
            }
            EXPECT_EQ(Pixels(theirs.get()).argb, Pixels(ours.get()).argb);
        }
    }
}

struct StripCase {
    UINT id;
    UINT height;
    UINT band;
};

TEST_F(SkinImagesTest, StateStripIsCutIntoThreeBandsFromTheTop)
{
    const StripCase cases[] = {
        {IDP_TEST_STRIP_84, 84, 28},
        {IDP_TEST_STRIP_51, 51, 17},
        {IDP_TEST_STRIP_117, 117, 39},
        {IDP_TEST_STRIP_2, 2, 0},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.height);
        ImagePtr strip(LoadPngResource(c.id));
        ASSERT_EQ(c.height, strip->GetHeight());
        std::vector<ImagePtr> owned = SplitStateStrip(strip.get());
        ASSERT_EQ(3u, owned.size());
        Pixels source(strip.get());
        for (UINT i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            Pixels band(owned[i].get());
            ASSERT_EQ(c.band ? 3u : 0u, band.width);
            ASSERT_EQ(c.band, band.height);
            for (UINT row = 0; row < c.band; ++row)
                for (UINT x = 0; x < 3; ++x)
                    ASSERT_EQ(source.at(x, i * c.band + row), band.at(x, row)) << "row " << row << " x " << x;
        }
        // The strip stays the caller's and intact.
        EXPECT_EQ(3u, strip->GetWidth());
    }
}

TEST_F(SkinImagesTest, EmptyStripGivesThreeEmptyStates)
{
    ImagePtr strip(LoadPngResource(IDP_TEST_MISSING));
    std::vector<ImagePtr> owned = SplitStateStrip(strip.get());
    ASSERT_EQ(3u, owned.size());
    for (const ImagePtr& state : owned) {
        ASSERT_NE(nullptr, state);
        EXPECT_EQ(0u, state->GetWidth());
        EXPECT_EQ(0u, state->GetHeight());
    }
}

// Each picture's drawing for 192 DPI is found by rule, decodes, and is exactly
// twice its size, so a state strip's bands stay whole at either scale.
TEST_F(SkinImagesTest, EveryShippedPictureHasIts2xDrawingAtTwiceTheSize)
{
    const UINT pictures[] = {
        IDB_RECHARGE, IDB_OFFICIAL_SITE, IDB_SERVICE, IDB_FORUM, IDB_LOGO,
        IDB_UPDATE_FRAME1, IDB_UPDATE_FRAME2, IDB_UPDATE_FRAME3, IDB_UPDATE_FRAME4,
        IDB_SITE_ADDRESS, IDB_GAME_BOTTOM_EDGE, IDB_GAME_LEFT_EDGE, IDB_GAME_RIGHT_EDGE,
        IDB_GAME_TITLE_BAR, IDB_GAME_CLOSE, IDB_GAME_MINIMIZE, IDB_GAME_SETTINGS, IDB_GAME_HIDE,
        IDB_LOGIN_BACKGROUND, IDB_LOGIN_MINIMIZE, IDB_LOGIN_CLOSE, IDB_HEALTH_NOTICE,
    };
    for (UINT id : pictures) {
        SCOPED_TRACE(id);
        ImagePtr small(LoadPngResource(id));
        ImagePtr large(LoadPngResource(id + IDB_2X_OFFSET));
        ASSERT_GT(small->GetWidth(), 0u);
        EXPECT_EQ(2 * small->GetWidth(), large->GetWidth());
        EXPECT_EQ(2 * small->GetHeight(), large->GetHeight());
    }

    // Per-pixel transparency around the frame survives decoding at 2x too.
    ImagePtr picture(LoadPngResource(IDB_LOGIN_BACKGROUND_2X));
    Pixels background(picture.get());
    ASSERT_EQ(1970u, background.width);
    EXPECT_EQ(0, background.alphaAt(0, 0));
    EXPECT_EQ(0xFF, background.alphaAt(984, 600));
}

TEST_F(SkinImagesTest, DecodingOntoACanvasGivesWhatDrawingTheDecodedPictureThereGives)
{
    // The noise has every alpha, clear pixels with a colour among them; the
    // ramp starts with one.
    for (UINT id : {static_cast<UINT>(IDP_TEST_NOISE), static_cast<UINT>(IDP_TEST_ALPHA_RAMP)}) {
        for (UINT top : {0u, 7u}) {
            SCOPED_TRACE(testing::Message() << "picture " << id << ", " << top << " rows above");
            ImagePtr picture(LoadPngResource(id));
            ImagePtr drawn(CreateCanvas(picture->GetWidth(), picture->GetHeight() + top));
            DrawImageAt(drawn.get(), picture.get(), 0, static_cast<int>(top));
            ImagePtr decoded(DecodePngResourceOntoCanvas(id, top));
            ASSERT_TRUE(decoded);
            EXPECT_EQ(Pixels(drawn.get()).argb, Pixels(decoded.get()).argb);
        }
    }
    EXPECT_FALSE(DecodePngResourceOntoCanvas(IDP_TEST_UNDECODABLE, 0));
    EXPECT_FALSE(DecodePngResourceOntoCanvas(IDP_TEST_MISSING, 0));
}

}  // namespace

class SkinScaleTest : public GdiplusTest {};

TEST_F(SkinScaleTest, EachScaleTakesTheArtDrawnForItOrFitsTheLargerDrawing)
{
    // Between and beyond the drawn scales, the sizes of the 96-DPI drawing
    // scaled, worked out by hand (a half pixel rounds up): at 120, 144, 168
    // and 240 DPI.
    struct Case {
        UINT id;
        SIZE fitted[4];
    };
    const UINT scales[] = {120, 144, 168, 240};
    const Case cases[] = {
        {IDB_LOGIN_BACKGROUND, {{1231, 686}, {1478, 824}, {1724, 961}, {2463, 1373}}},  // 985 x 549
        {IDB_UPDATE_FRAME1, {{241, 31}, {290, 38}, {338, 44}, {483, 63}}},              // 193 x 25
        {IDB_GAME_TITLE_BAR, {{73, 30}, {87, 36}, {102, 42}, {145, 60}}},               // 58 x 24
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Pixels small(LoadPngResource(c.id).get());
        Pixels large(LoadPngResource(c.id + IDB_2X_OFFSET).get());
        ASSERT_GT(small.width, 0u);
        // The drawn scales are the drawings themselves, untouched.
        EXPECT_EQ(small.argb, Pixels(LoadPictureForDpi(c.id, 96).get()).argb);
        EXPECT_EQ(large.argb, Pixels(LoadPictureForDpi(c.id, 192).get()).argb);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(scales[i]);
            Pixels fitted(LoadPictureForDpi(c.id, scales[i]).get());
            EXPECT_EQ(static_cast<UINT>(c.fitted[i].cx), fitted.width);
            EXPECT_EQ(static_cast<UINT>(c.fitted[i].cy), fitted.height);
        }
    }
    EXPECT_EQ(1u, ArtScaleForDpi(96));
    EXPECT_EQ(2u, ArtScaleForDpi(97));
    EXPECT_EQ(2u, ArtScaleForDpi(288));
}

TEST_F(SkinScaleTest, AStripIsCutIntoItsStatesBeforeTheyAreFitted)
{
    // The test strips' red is the row it lies on: 84 rows, three states of
    // 28, stand in for the 2x drawing, and 51 rows (three of 17) for the 1x.
    // Fitted whole, the rows where two states meet would mix into both.
    // Sizes worked out by hand (a half pixel rounds up).
    const struct {
        UINT dpi;
        UINT width;
        UINT rows;
        UINT band;  // rows of a state in the drawing taken
    } scales[] = {{96, 3, 17, 17}, {120, 2, 18, 28}, {144, 2, 21, 28}, {168, 3, 25, 28}};
    for (const auto& scale : scales) {
        SCOPED_TRACE(scale.dpi);
        std::vector<ImagePtr> states = LoadStateStripForDpi(IDP_TEST_STRIP_51, IDP_TEST_STRIP_84, scale.dpi);
        ASSERT_EQ(3u, states.size());
        for (UINT band = 0; band < 3; ++band) {
            Pixels state(states[band].get());
            EXPECT_EQ(scale.rows, state.height);
            EXPECT_EQ(scale.width, state.width);
            UINT lowest = 255, highest = 0;
            for (Gdiplus::ARGB pixel : state.argb) {
                lowest = std::min<UINT>(lowest, (pixel >> 16) & 0xFF);
                highest = std::max<UINT>(highest, (pixel >> 16) & 0xFF);
            }
            EXPECT_GE(lowest, band * scale.band) << "band " << band;
            EXPECT_LT(highest, (band + 1) * scale.band) << "band " << band;
        }
    }
}

TEST_F(SkinScaleTest, FittingLeavesNoColourOfClearPixelsOnAPicturesEdges)
{
    // A white square on clear pixels that keep a red colour, as a picture
    // saved without premultiplying holds them: filtered on premultiplied
    // pixels the red weighs nothing, and the square's soft edges stay white.
    auto picture = CreateCanvas(40, 40);
    {
        Gdiplus::Graphics graphics(picture.get());
        graphics.Clear(Gdiplus::Color(0, 255, 0, 0));
        Gdiplus::SolidBrush white{Gdiplus::Color(255, 255, 255, 255)};
        graphics.FillRectangle(&white, 10, 10, 20, 20);
    }
    Pixels fitted(FitPictureToDpi(std::move(picture), 2, 120).get());
    ASSERT_EQ(25u, fitted.width);
    int edges = 0;
    for (Gdiplus::ARGB pixel : fitted.argb) {
        const int alpha = static_cast<int>(pixel >> 24);
        if (alpha == 0)
            continue;
        if (alpha < 255)
            ++edges;
        EXPECT_GE(static_cast<int>((pixel >> 8) & 0xFF), 250) << std::hex << pixel;
        EXPECT_GE(static_cast<int>(pixel & 0xFF), 250) << std::hex << pixel;
    }
    EXPECT_GT(edges, 0);
}
