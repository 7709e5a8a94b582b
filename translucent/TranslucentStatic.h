// A label drawn by its translucent dialog: one image, with the window text
// over it from the top-left corner. It only refers to its image; whoever
// gives the image keeps it alive and releases it.
#pragma once

#include "translucent/TranslucentWnd.h"

#include <memory>

class CTranslucentStatic : public CTranslucentWnd {
public:
    CTranslucentStatic();
    ~CTranslucentStatic() override;

    // Shows `image` from the next render on; neither resizes the window nor renders.
    void SetImage(Gdiplus::Image* image);

    void Render(Gdiplus::Graphics& graphics) override;

    Gdiplus::Image* m_pCurrentImage;
};
