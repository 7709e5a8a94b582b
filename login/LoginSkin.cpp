#include "login/LoginSkin.h"

#include "pictures/Pictures.h"
#include "product/PictureAhead.h"
#include "resource.h"

#include <optional>

namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

UINT BackgroundAt(UINT artScale) { return DrawingAtScale(IDB_LOGIN_BACKGROUND, IDB_LOGIN_BACKGROUND_2X, artScale); }

// A place of the 96-DPI drawing at `artScale`.
POINT AtScale(POINT place, UINT artScale)
{
    const int scale = static_cast<int>(artScale);
    return POINT{place.x * scale, place.y * scale};
}

}  // namespace

BitmapPtr CLoginSkin::ForDpi(UINT dpi, const LogoMaker& makeLogo, CPictureAhead* pAhead)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    // The background takes longest to decode: another thread does it while
    // this one decodes the rest.
    std::optional<CPictureAhead> ownDecoding;
    if (!pAhead || pAhead->ArtScale() != artScale)
        pAhead = &ownDecoding.emplace(artScale, WithoutLogo);
    BitmapPtr logo = makeLogo ? makeLogo(artScale) : nullptr;
    BitmapPtr skin = pAhead->Take();
    // Where the other thread could not make it, this one tries.
    if (!skin || skin->GetWidth() == 0)
        skin = WithoutLogo(artScale);
    const POINT place = AtScale(kLogo, artScale);
    DrawImageAt(skin.get(), logo.get(), place.x, place.y);
    return FitPictureToDpi(std::move(skin), artScale, dpi);
}

BitmapPtr CLoginSkin::WithoutLogo(UINT artScale)
{
    const UINT margin = kTopMargin * artScale;
    const UINT id = BackgroundAt(artScale);
    // Decoded onto the skin's canvas where the platform can; else decoded
    // here and drawn there.
    BitmapPtr skin = DecodePngResourceOntoCanvas(id, margin);
    if (!skin) {
        BitmapPtr background = LoadPngResource(id);
        skin = CreateCanvas(background->GetWidth(), background->GetHeight() + margin);
        DrawImageAt(skin.get(), background.get(), 0, static_cast<int>(margin));
    }
    BitmapPtr notice = LoadPngResource(DrawingAtScale(IDB_HEALTH_NOTICE, IDB_HEALTH_NOTICE_2X, artScale));
    const POINT place = AtScale(kHealthNotice, artScale);
    DrawImageAt(skin.get(), notice.get(), place.x, place.y + static_cast<int>(margin));
    return skin;
}

SIZE CLoginSkin::SizeForDpi(UINT dpi)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    const SIZE background = PngResourceSize(BackgroundAt(artScale));
    if (background.cx == 0)
        return SIZE{};
    const SIZE drawn{background.cx, background.cy + kTopMargin * static_cast<LONG>(artScale)};
    return SizeFittedToDpi(drawn, artScale, dpi);
}
