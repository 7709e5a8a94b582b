// The Qelmarch product: its portal addresses and its logo.
#include "app/OstrevinApp.h"
#include "app/ProductLogo.h"
#include "support/ImageTesting.h"

namespace {

// The test build keeps the default hosts. The scheme is the one the build
// was given (http in the test preset, https as shipped), and every address
// takes it: the login page carries the player's password.
TEST(ProductTest, PortalAddressesAreBuiltFromTheSchemeAndTheThreeHosts)
{
    const std::wstring scheme = QELMARCH_PORTAL_SCHEME;
    ASSERT_TRUE(scheme == L"https" || scheme == L"http") << "the build gave the scheme " << scheme;
    COstrevinApp app;
    EXPECT_EQ(scheme + L"://portal.qelmarch.example/micro/?v=1&appid=5", app.GetLoginUrl());
    EXPECT_EQ(scheme + L"://www.qelmarch.example/", app.GetOfficialSiteUrl());
    EXPECT_EQ(scheme + L"://bbs.qelmarch.example/bbs/index.php?gid=66", app.GetForumUrl());
    EXPECT_EQ(scheme + L"://portal.qelmarch.example/billing/?project=5", app.GetRechargeUrl());
    EXPECT_EQ(scheme + L"://portal.qelmarch.example/cservice/", app.GetServiceUrl());
    EXPECT_EQ(nullptr, app.GetLoginDlg());
    EXPECT_EQ(nullptr, app.m_pMainWnd);
}

class ProductLogoImageTest : public GdiplusTest {};

TEST_F(ProductLogoImageTest, LogoCarriesTheSiteAddressBesideIt)
{
    COstrevinApp app;
    ImagePtr product(app.CreateLogoImage(1));
    ImagePtr plain(app.COPClientApp::CreateLogoImage(1));
    ASSERT_EQ(230u, plain->GetWidth());
    ASSERT_EQ(130u, plain->GetHeight());

    Pixels pixels(product.get());
    ASSERT_EQ(430u, pixels.width);
    ASSERT_EQ(130u, pixels.height);
    // The site address reaches past the logo's right edge.
    bool addressShown = false;
    for (UINT y = 97; y < 121 && !addressShown; ++y)
        for (UINT x = 230; x < 358 && !addressShown; ++x)
            addressShown = pixels.alphaAt(x, y) != 0;
    EXPECT_TRUE(addressShown);
    EXPECT_EQ(0, pixels.alphaAt(429, 0));
}

// Start-up makes the product's first logo on another thread, as it does
// here; the logo the login window asks for is then that one.
class LogoAheadApp : public COstrevinApp {
public:
    using COstrevinApp::TakeLogoMadeAhead;
    void MakeLogoAhead(UINT artScale) { m_pLogoAhead = std::make_unique<CPictureAhead>(artScale, m_makeLogo); }
};

TEST_F(ProductLogoImageTest, TheLogoMadeAheadIsTheOneComposedHereAndServesItsScaleOnce)
{
    LogoAheadApp app;
    for (UINT artScale : {1u, 2u}) {
        SCOPED_TRACE(artScale);
        app.MakeLogoAhead(artScale);
        ImagePtr ahead(app.TakeLogoMadeAhead(artScale));
        ASSERT_NE(nullptr, ahead) << "the product names no maker for its logo";
        ImagePtr here(ComposeProductLogo(artScale));
        const Pixels madeAhead(ahead.get());
        const Pixels madeHere(here.get());
        EXPECT_EQ(430u * artScale, madeAhead.width);
        EXPECT_EQ(madeHere.width, madeAhead.width);
        EXPECT_EQ(madeHere.height, madeAhead.height);
        EXPECT_TRUE(madeHere.argb == madeAhead.argb);
        // Once only.
        EXPECT_EQ(nullptr, app.TakeLogoMadeAhead(artScale));
    }

    // Made for one scale, it serves no other; it is dropped all the same.
    app.MakeLogoAhead(2);
    EXPECT_EQ(nullptr, app.TakeLogoMadeAhead(1));
    EXPECT_EQ(nullptr, app.TakeLogoMadeAhead(2));

    // The logo asked for takes the one made ahead, and at another scale
    // is composed here.
    app.MakeLogoAhead(2);
    ImagePtr first(app.CreateLogoImage(2));
    EXPECT_EQ(860u, first->GetWidth());
    EXPECT_EQ(nullptr, app.TakeLogoMadeAhead(2));
    app.MakeLogoAhead(2);
    ImagePtr other(app.CreateLogoImage(1));
    EXPECT_EQ(430u, other->GetWidth());
}

}  // namespace
