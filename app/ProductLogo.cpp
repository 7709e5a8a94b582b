#include "app/ProductLogo.h"

#include "product/SkinImages.h"
#include "resource.h"

#include <memory>

const POINT g_ptSiteAddress = {210, 97};

Gdiplus::Bitmap* ComposeProductLogo()
{
    std::unique_ptr<Gdiplus::Bitmap> siteAddress(LoadPngResource(IDB_SITE_ADDRESS));
    std::unique_ptr<Gdiplus::Bitmap> logo(LoadPngResource(IDB_LOGO));
    return ComposeProductLogo(logo.release(), siteAddress.release());
}

Gdiplus::Bitmap* ComposeProductLogo(Gdiplus::Bitmap* logo, Gdiplus::Bitmap* siteAddress)
{
    std::unique_ptr<Gdiplus::Bitmap> ownedLogo(logo);
    std::unique_ptr<Gdiplus::Bitmap> ownedSiteAddress(siteAddress);
    const UINT width = logo ? logo->GetWidth() : 0;
    const UINT height = logo ? logo->GetHeight() : 0;
    Gdiplus::Bitmap* canvas = CreateCanvas(width + kLogoCanvasExtraWidth, height);
    DrawImageAt(canvas, logo, 0, 0);
    DrawImageAt(canvas, siteAddress, g_ptSiteAddress.x, g_ptSiteAddress.y);
    return canvas;
}
