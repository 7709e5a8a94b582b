#include "product/LoginBackgroundAhead.h"

#include "product/SkinImages.h"
#include "resource.h"

CLoginBackgroundAhead::CLoginBackgroundAhead(UINT dpi)
    : m_artScale(ArtScaleForDpi(dpi)),
      m_decoding([this] {
          std::unique_ptr<Gdiplus::Bitmap> picture = LoadPngResource(IDB_LOGIN_BACKGROUND, m_artScale);
          // Some imaging libraries only read the header until the first use:
          // reading the first pixel makes them decode the picture here.
          Gdiplus::Color first;
          if (picture && picture->GetWidth() > 0)
              picture->GetPixel(0, 0, &first);
          m_picture = std::move(picture);
      })
{
}

std::unique_ptr<Gdiplus::Bitmap> CLoginBackgroundAhead::Take()
{
    m_decoding.Wait();
    return std::move(m_picture);
}
