#include "product/PictureAhead.h"

#include <utility>

CPictureAhead::CPictureAhead(UINT artScale, Maker make)
    : m_artScale(artScale), m_make(std::move(make)), m_making([this] {
          if (m_make)
              m_picture = m_make(m_artScale);
      })
{
}

std::unique_ptr<Gdiplus::Bitmap> CPictureAhead::Take()
{
    m_making.Wait();
    return std::move(m_picture);
}
