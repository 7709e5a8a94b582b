#include "product/LoginSkinAhead.h"

#include "product/SkinImages.h"

CLoginSkinAhead::CLoginSkinAhead(UINT dpi)
    : m_artScale(ArtScaleForDpi(dpi)), m_making([this] { m_picture = CreateLoginSkinWithoutLogo(m_artScale); })
{
}

std::unique_ptr<Gdiplus::Bitmap> CLoginSkinAhead::Take()
{
    m_making.Wait();
    return std::move(m_picture);
}
