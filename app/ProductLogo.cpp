#include "app/ProductLogo.h"

#include "product/SkinImages.h"
#include "resource.h"

#include <memory>

const POINT g_ptSiteAddress = {210, 97};

std::unique_ptr<Gdiplus::Bitmap> ComposeProductLogo()
{
    auto siteAddress = LoadPngResource(IDB_SITE_ADDRESS);
    auto logo = LoadPngResource(IDB_LOGO);
    return ComposeProductLogo(std::move(logo), std::move(siteAddress));
}

std::unique_ptr<Gdiplus::Bitmap> ComposeProductLogo(std::unique_ptr<Gdiplus::Bitmap> logo,
                                                    std::unique_ptr<Gdiplus::Bitmap> siteAddress)
{
    const UINT width = logo ? logo->GetWidth() : 0;
    const UINT height = logo ? logo->GetHeight() : 0;
    auto canvas = CreateCanvas(width + kLogoCanvasExtraWidth, height);
    DrawImageAt(canvas.get(), logo.get(), 0, 0);
    DrawImageAt(canvas.get(), siteAddress.get(), g_ptSiteAddress.x, g_ptSiteAddress.y);
    return canvas;
}
