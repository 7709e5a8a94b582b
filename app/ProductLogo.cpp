#include "app/ProductLogo.h"

#include "product/SkinImages.h"
#include "resource.h"

#include <memory>

const POINT g_ptSiteAddress = {210, 97};

std::unique_ptr<Gdiplus::Bitmap> ComposeProductLogo(UINT artScale)
{
    auto siteAddress = LoadPngResource(IDB_SITE_ADDRESS, artScale);
    auto logo = LoadPngResource(IDB_LOGO, artScale);
    return ComposeProductLogo(std::move(logo), std::move(siteAddress), artScale);
}

std::unique_ptr<Gdiplus::Bitmap> ComposeProductLogo(std::unique_ptr<Gdiplus::Bitmap> logo,
                                                    std::unique_ptr<Gdiplus::Bitmap> siteAddress,
                                                    UINT artScale)
{
    const int scale = static_cast<int>(artScale);
    const UINT width = logo ? logo->GetWidth() : 0;
    const UINT height = logo ? logo->GetHeight() : 0;
    auto canvas = CreateCanvas(width + kLogoCanvasExtraWidth * artScale, height);
    DrawImageAt(canvas.get(), logo.get(), 0, 0);
    DrawImageAt(canvas.get(), siteAddress.get(), g_ptSiteAddress.x * scale, g_ptSiteAddress.y * scale);
    return canvas;
}
