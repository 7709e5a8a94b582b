/*
 * Draws a label by handing its current image to the base's DrawImageAndText, so a label without an
 * image shows no text either.
 */
#include "translucent/TranslucentStatic.h"

CTranslucentStatic::CTranslucentStatic()
    : CTranslucentWnd(Gdiplus::StringAlignmentNear, 0xFFFF0000), m_pCurrentImage(nullptr)
{
}

CTranslucentStatic::~CTranslucentStatic() = default;

void CTranslucentStatic::SetImage(Gdiplus::Image* image) { m_pCurrentImage = image; }

void CTranslucentStatic::Render(Gdiplus::Graphics& graphics)
{
    DrawImageAndText(graphics, m_pCurrentImage);
}
