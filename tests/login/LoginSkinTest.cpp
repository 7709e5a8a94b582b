// The login window's skin: the background below its margin, the health
// notice and the logo at their places, composed as the imaging library
// would compose it, at every scale.
#include "app/ProductLogo.h"
#include "login/LoginSkin.h"
#include "product/SkinImages.h"
#include "support/ImageTesting.h"
#include "resource.h"
#include "test_resource.h"

namespace {

constexpr Gdiplus::ARGB kLogo = 0xFF30B050;

class LoginSkinTest : public GdiplusTest {};

// A logo maker that hands out `logo`'s picture at any art scale.
CLoginSkin::LogoMaker Logo(UINT width, UINT height)
{
    return [width, height](UINT) { return SolidImage(width, height, kLogo); };
}

// Outside the logo, the margin above the background must stay see-through.
void ExpectMarginTransparentOutside(const Pixels& skin, UINT logoLeft, UINT logoRight, UINT logoBottom)
{
    int opaque = 0;
    for (UINT y = 0; y < static_cast<UINT>(CLoginSkin::kTopMargin); ++y)
        for (UINT x = 0; x < skin.width; ++x) {
            const bool underLogo = x >= logoLeft && x < logoRight && y < logoBottom;
            if (!underLogo && skin.alphaAt(x, y) != 0)
                ++opaque;
        }
    EXPECT_EQ(0, opaque);
}

// Every opaque pixel of `part` shows at `offset` on `whole`; there must be some.
void ExpectOpaquePixelsAt(const Pixels& whole, const Pixels& part, POINT offset)
{
    int opaque = 0, wrong = 0;
    for (UINT y = 0; y < part.height; ++y)
        for (UINT x = 0; x < part.width; ++x) {
            const UINT wx = x + offset.x, wy = y + offset.y;
            if (part.alphaAt(x, y) != 0xFF || wx >= whole.width || wy >= whole.height)
                continue;
            ++opaque;
            if (whole.at(wx, wy) != part.at(x, y))
                ++wrong;
        }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(0, wrong);
}

TEST_F(LoginSkinTest, BeforeItsLogoTheSkinIsTheBackgroundBelowTheMarginWithTheNoticeAtItsPlace)
{
    ImagePtr picture(LoadPngResource(IDB_LOGIN_BACKGROUND));
    Pixels background(picture.get());
    ASSERT_EQ(985u, background.width);
    ASSERT_EQ(549u, background.height);
    // Per-pixel transparency around the frame survives decoding.
    EXPECT_EQ(0, background.alphaAt(0, 0));
    EXPECT_EQ(0xFF, background.alphaAt(492, 300));

    ImagePtr noticePicture(LoadPngResource(IDB_HEALTH_NOTICE));
    Pixels notice(noticePicture.get());
    ASSERT_EQ(308u, notice.width);
    ASSERT_EQ(27u, notice.height);
    ImagePtr composed(CLoginSkin::WithoutLogo(1));
    Pixels pixels(composed.get());
    ASSERT_EQ(985u, pixels.width);
    ASSERT_EQ(609u, pixels.height);
    ExpectMarginTransparentOutside(pixels, 0, 0, 0);
    ExpectOpaquePixelsAt(pixels, notice, POINT{405, 570});
    // Beside the notice, the background as it is.
    EXPECT_EQ(background.at(0, 0), pixels.at(0, 60));
    EXPECT_EQ(background.at(404, 509), pixels.at(404, 569));
    EXPECT_EQ(background.at(492, 300), pixels.at(492, 360));
    EXPECT_EQ(background.at(984, 548), pixels.at(984, 608));
}

TEST_F(LoginSkinTest, TheLogoLiesOverTheSkinsTopAndAWideOneIsClipped)
{
    ImagePtr bare(CLoginSkin::WithoutLogo(1));
    Pixels below(bare.get());

    ImagePtr skin(CLoginSkin::ForDpi(96, Logo(430, 130)));
    Pixels pixels(skin.get());
    ASSERT_EQ(985u, pixels.width);
    ASSERT_EQ(609u, pixels.height);
    ExpectMarginTransparentOutside(pixels, 280, 710, 130);
    EXPECT_EQ(kLogo, pixels.at(280, 0));
    EXPECT_EQ(kLogo, pixels.at(709, 129));  // over the background's top 70 rows
    EXPECT_EQ(below.at(710, 129), pixels.at(710, 129));
    EXPECT_EQ(below.at(279, 60), pixels.at(279, 60));
    EXPECT_EQ(below.at(500, 130), pixels.at(500, 130));

    ImagePtr wide(CLoginSkin::ForDpi(96, Logo(800, 40)));
    Pixels clipped(wide.get());
    ASSERT_EQ(985u, clipped.width);
    ASSERT_EQ(609u, clipped.height);
    EXPECT_EQ(kLogo, clipped.at(984, 0));
    EXPECT_EQ(0, clipped.alphaAt(279, 0));
    EXPECT_EQ(0, clipped.alphaAt(984, 40));
}

TEST_F(LoginSkinTest, AMissingOrUndecodableLogoLeavesTheSkinAsItIsWithoutOne)
{
    ImagePtr bare(CLoginSkin::WithoutLogo(1));
    for (UINT id : {UINT(IDP_TEST_MISSING), UINT(IDP_TEST_UNDECODABLE)}) {
        SCOPED_TRACE(id);
        ImagePtr skin(CLoginSkin::ForDpi(96, [id](UINT) { return LoadPngResource(id); }));
        EXPECT_EQ(Pixels(bare.get()).argb, Pixels(skin.get()).argb);
    }
    ImagePtr noMaker(CLoginSkin::ForDpi(96, nullptr));
    EXPECT_EQ(Pixels(bare.get()).argb, Pixels(noMaker.get()).argb);
}

TEST_F(LoginSkinTest, TheShippedSkinCarriesTheProductLogoOverItsTop)
{
    ImagePtr logoPicture(ComposeProductLogo());
    Pixels logo(logoPicture.get());
    ASSERT_EQ(430u, logo.width);
    ASSERT_EQ(130u, logo.height);
    ImagePtr skin(CLoginSkin::ForDpi(96, [](UINT artScale) { return ComposeProductLogo(artScale); }));
    Pixels pixels(skin.get());
    ASSERT_EQ(985u, pixels.width);
    ASSERT_EQ(609u, pixels.height);
    ExpectMarginTransparentOutside(pixels, 280, 710, 130);
    ExpectOpaquePixelsAt(pixels, logo, POINT{280, 0});
}

// Where the pictures lie on the skin at the drawn scales.
struct DrawnSkinPlaces {
    UINT dpi;
    UINT artScale;
    SIZE skin;
    POINT background;
    POINT notice;
    POINT logo;
};
const DrawnSkinPlaces kDrawnSkinPlaces[] = {
    {96, 1, {985, 609}, {0, 60}, {405, 570}, {280, 0}},
    {192, 2, {1970, 1218}, {0, 120}, {810, 1140}, {560, 0}},
};

TEST_F(LoginSkinTest, TheSkinIsComposedAsTheImagingLibraryWouldAndItsSizeIsKnownAhead)
{
    auto logo = [](UINT artScale) { return LoadPngResource(IDB_LOGO, artScale); };
    for (UINT dpi : {96u, 120u, 144u, 192u, 240u}) {
        SCOPED_TRACE(dpi);
        ImagePtr skin(CLoginSkin::ForDpi(dpi, logo));
        const SIZE ahead = CLoginSkin::SizeForDpi(dpi);
        EXPECT_EQ(static_cast<LONG>(skin->GetWidth()), ahead.cx);
        EXPECT_EQ(static_cast<LONG>(skin->GetHeight()), ahead.cy);
    }
    // Pixel for pixel what drawing the decoded pictures at their places gives.
    for (const DrawnSkinPlaces& places : kDrawnSkinPlaces) {
        SCOPED_TRACE(places.dpi);
        ImagePtr skin(CLoginSkin::ForDpi(places.dpi, logo));
        ASSERT_EQ(static_cast<UINT>(places.skin.cx), skin->GetWidth());
        ASSERT_EQ(static_cast<UINT>(places.skin.cy), skin->GetHeight());
        ImagePtr expected(CreateCanvas(static_cast<UINT>(places.skin.cx), static_cast<UINT>(places.skin.cy)));
        ImagePtr background(LoadPngResource(IDB_LOGIN_BACKGROUND, places.artScale));
        ImagePtr notice(LoadPngResource(IDB_HEALTH_NOTICE, places.artScale));
        ImagePtr logoPicture(logo(places.artScale));
        DrawImageAt(expected.get(), background.get(), places.background.x, places.background.y);
        DrawImageAt(expected.get(), notice.get(), places.notice.x, places.notice.y);
        DrawImageAt(expected.get(), logoPicture.get(), places.logo.x, places.logo.y);
        EXPECT_EQ(Pixels(expected.get()).argb, Pixels(skin.get()).argb);
    }
}

}  // namespace
