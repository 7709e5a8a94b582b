// The product's logo composition: the site address keeps its place on the
// canvas whatever the logo's size.
#include "app/ProductLogo.h"
#include "product/SkinImages.h"
#include "support/ImageTesting.h"
#include "resource.h"
#include "test_resource.h"

namespace {

// The two colours are opaque and differ, so one pixel tells logo, address and untouched canvas (0)
// apart.
constexpr Gdiplus::ARGB kLogo = 0xFF30B050;
constexpr Gdiplus::ARGB kAddress = 0xFFC02060;

class ProductLogoTest : public GdiplusTest {};

struct LogoCase {
    UINT width;
    UINT height;
};

TEST_F(ProductLogoTest, SiteAddressStaysAtItsPlaceWhateverTheLogoSize)
{
    // At 230 wide the address, columns 210 to 357, straddles the logo's right edge; at 160 it lies
    // wholly beyond it, at 400 wholly within. Height 121 ends exactly on the address's last row,
    // 97 + 24 - 1 = 120.
    const LogoCase cases[] = {{230, 130}, {160, 110}, {400, 200}, {230, 121}};
    for (const LogoCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ImagePtr composed(ComposeProductLogo(SolidImage(c.width, c.height, kLogo), SolidImage(148, 24, kAddress)));
        Pixels pixels(composed.get());
        ASSERT_EQ(c.width + 200, pixels.width);
        ASSERT_EQ(c.height, pixels.height);
        EXPECT_EQ(kLogo, pixels.at(0, 0));
        EXPECT_EQ(kLogo, pixels.at(0, c.height - 1));
        EXPECT_EQ(kLogo, pixels.at(c.width - 1, 0));
        EXPECT_EQ(0u, pixels.at(c.width, 0));  // the widening starts transparent
        EXPECT_EQ(kAddress, pixels.at(210, 97));
        // A logo shorter than 121 rows cuts the address off at the bottom edge.
        EXPECT_EQ(kAddress, pixels.at(357, std::min(120u, c.height - 1)));
        // The pixels just left of, right of and above the address must show what lies beneath:
        // logo where it is wide enough, otherwise clear canvas. Column 358 exists even for the 160
        // logo, whose canvas is 360 wide.
        EXPECT_EQ(c.width > 209 ? kLogo : 0u, pixels.at(209, 97));
        EXPECT_EQ(c.width > 358 ? kLogo : 0u, pixels.at(358, 97));
        EXPECT_EQ(c.width > 210 ? kLogo : 0u, pixels.at(210, 96));
        // Row 121 exists only in taller logos, and those cases are also wider than 210, so logo
        // colour is expected there.
        if (c.height > 121) {
            EXPECT_EQ(kLogo, pixels.at(210, 121));
        }
    }
}

TEST_F(ProductLogoTest, MissingPicturesLeaveTheRestAsItWas)
{
    ImagePtr noAddress(ComposeProductLogo(SolidImage(230, 130, kLogo), LoadPngResource(IDP_TEST_MISSING)));
    Pixels pixels(noAddress.get());
    ASSERT_EQ(430u, pixels.width);
    // This point is inside the address's rectangle but past the logo's 230 columns.
    EXPECT_EQ(0u, pixels.at(300, 100));
    EXPECT_EQ(kLogo, pixels.at(210, 97));

    ImagePtr noLogo(ComposeProductLogo(LoadPngResource(IDP_TEST_MISSING), SolidImage(148, 24, kAddress)));
    // The canvas takes its height from the logo, so without one it has no rows.
    EXPECT_EQ(0u, noLogo->GetHeight());
}

TEST_F(ProductLogoTest, ShippedLogoHasTheSiteAddressBesideItsCorner)
{
    ImagePtr logoPicture(LoadPngResource(IDB_LOGO));
    ImagePtr addressPicture(LoadPngResource(IDB_SITE_ADDRESS));
    Pixels logo(logoPicture.get());
    Pixels address(addressPicture.get());
    ASSERT_EQ(230u, logo.width);
    ASSERT_EQ(130u, logo.height);
    ASSERT_EQ(148u, address.width);
    ASSERT_EQ(24u, address.height);

    ImagePtr composed(ComposeProductLogo());
    Pixels pixels(composed.get());
    ASSERT_EQ(430u, pixels.width);
    ASSERT_EQ(130u, pixels.height);
    int opaque = 0, wrong = 0;
    for (UINT y = 0; y < address.height; ++y)
        for (UINT x = 0; x < address.width; ++x)
            if (address.alphaAt(x, y) == 0xFF) {
                // Only fully opaque pixels are compared, since blending would alter translucent
                // ones.
                ++opaque;
                wrong += pixels.at(210 + x, 97 + y) != address.at(x, y);
            }
    // Without an opaque pixel the comparison would pass having checked nothing.
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(logo.at(115, 40), pixels.at(115, 40));
    EXPECT_EQ(0u, pixels.at(429, 0));  // the widening above the address stays clear
}

}  // namespace
