// The product's logo picture: the game's logo with the picture of the game
// site's address beside its lower right corner.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

// Where the site-address picture sits on the logo canvas, whatever the logo's size.
extern const POINT g_ptSiteAddress;
// How much wider the logo canvas is than the logo, to make room for the address.
constexpr UINT kLogoCanvasExtraWidth = 200;

// Composes the logo from the program's pictures drawn at `artScale`.
std::unique_ptr<Gdiplus::Bitmap> ComposeProductLogo(UINT artScale = 1);
// The same from given pictures (places and extra width times `artScale`).
std::unique_ptr<Gdiplus::Bitmap> ComposeProductLogo(std::unique_ptr<Gdiplus::Bitmap> logo,
                                                    std::unique_ptr<Gdiplus::Bitmap> siteAddress,
                                                    UINT artScale = 1);
