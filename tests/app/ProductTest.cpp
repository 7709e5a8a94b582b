// The Qelmarch product: its portal addresses and its logo.
#include "app/OstrevinApp.h"
#include "support/ImageTesting.h"

namespace {

// The test build keeps the default hosts.
TEST(ProductTest, PortalAddressesAreBuiltFromTheThreeHosts)
{
    COstrevinApp app;
    EXPECT_EQ(L"http://portal.qelmarch.example/micro/?v=1&appid=5", app.GetLoginUrl());
    EXPECT_EQ(L"http://www.qelmarch.example/", app.GetOfficialSiteUrl());
    EXPECT_EQ(L"http://bbs.qelmarch.example/bbs/index.php?gid=66", app.GetForumUrl());
    EXPECT_EQ(L"http://portal.qelmarch.example/billing/?project=5", app.GetRechargeUrl());
    EXPECT_EQ(L"http://portal.qelmarch.example/cservice/", app.GetServiceUrl());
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

}  // namespace
