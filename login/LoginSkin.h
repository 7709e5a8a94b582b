// The login window's skin: the login background moved down by a margin,
// the health notice on it and the product's logo over its top, composed at
// the art scale nearest above the window's DPI and fitted to it as a whole.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <functional>
#include <memory>

class CPictureAhead;

class CLoginSkin {
public:
    // Places in the 96-DPI drawing; an art scale multiplies them.
    // How far the login background lies below the skin's top edge.
    static constexpr int kTopMargin = 60;
    // The health notice on the login background, and the logo on the skin.
    static constexpr POINT kHealthNotice = {405, 510};
    static constexpr POINT kLogo = {280, 0};

    // Draws the product's logo at an art scale (1 or 2).
    using LogoMaker = std::function<std::unique_ptr<Gdiplus::Bitmap>(UINT artScale)>;

    // The skin for a window at `dpi`, with the logo `makeLogo` draws. All of
    // it but the logo comes from `pAhead` where that was made ahead (by
    // WithoutLogo) at the same art scale.
    static std::unique_ptr<Gdiplus::Bitmap> ForDpi(UINT dpi, const LogoMaker& makeLogo,
                                                   CPictureAhead* pAhead = nullptr);
    // The skin at `artScale` before its logo.
    static std::unique_ptr<Gdiplus::Bitmap> WithoutLogo(UINT artScale);
    // The size ForDpi gives at `dpi`, read from the pictures' headers
    // without decoding them; 0 x 0 where the background is missing.
    static SIZE SizeForDpi(UINT dpi);
};
