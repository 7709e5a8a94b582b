// An image button drawn by its translucent dialog: five state images
// (normal, disabled, hover, pressed, checked), hover tracking, and a checked
// state for check-box and radio-button styles. Clicks reach the dialog as the
// standard button control sends them.
#pragma once

#include "translucent/TranslucentWnd.h"

#include <memory>
#include <utility>
#include <vector>

class CTranslucentButton : public CTranslucentWnd {
public:
    CTranslucentButton();
    ~CTranslucentButton() override;

    // Takes `images` (indexed as StateImage; entry 0 is the normal image) in
    // place of the previous ones, shows the normal image and gives the
    // control its size (SizeInDialog). Does not ask for a render.
    void SetStateImages(std::vector<std::unique_ptr<Gdiplus::Bitmap>> images);

    void Render(Gdiplus::Graphics& graphics) override;
    // Picks the image for the current state; asks for a render only when it changed.
    void UpdateState() override;
    bool OnMouseMove(UINT flags, const POINT& pt) override;
    // The hover and leave notices exist only because this control asked for
    // them; nothing below it has a use for them, so both are answered alone.
    bool OnMouseHover(UINT flags, const POINT& pt) override;
    bool OnMouseLeave() override;
    bool OnLButtonDown(UINT flags, const POINT& pt) override;
    bool OnLButtonUp(UINT flags, const POINT& pt) override;

    Gdiplus::Bitmap* m_pCurrentImage;
    bool m_bHover;
    bool m_bPressed;
    bool m_bChecked;
    bool m_bTracking;

private:
    Gdiplus::Bitmap* ImageFor(StateImage index) const;
    Gdiplus::Bitmap* PickImage() const;
};
