#include "translucent/TranslucentStatic.h"

#include "framework/FontFallback.h"

CTranslucentStatic::CTranslucentStatic()
    : m_pCurrentImage(nullptr),
      m_textFormat(0, LANG_NEUTRAL),
      m_pFont(CreateFontWithFallback(L"Arial", 12.0f)),
      m_textBrush(Gdiplus::Color(0xFFFF0000))
{
    m_stateImages.resize(kStateImageCount);
    m_textFormat.SetAlignment(Gdiplus::StringAlignmentNear);
    m_textFormat.SetLineAlignment(Gdiplus::StringAlignmentNear);
}

CTranslucentStatic::~CTranslucentStatic() = default;

void CTranslucentStatic::SetImage(Gdiplus::Image* image) { m_pCurrentImage = image; }

void CTranslucentStatic::Render(Gdiplus::Graphics& graphics)
{
    DrawImageAndText(graphics, m_pCurrentImage, m_pFont.get(), m_textFormat, m_textBrush);
}
