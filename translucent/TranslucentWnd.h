// The base of a control that a translucent dialog draws into its own layered
// surface. The control is a real child window (it takes the mouse and sends
// its notifications), but the platform never shows what it paints: its look
// is drawn by Render, on the dialog's request.
#pragma once

#include "framework/Wnd.h"
#include "translucent/RenderListener.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <vector>

class CTranslucentWnd : public CWnd {
public:
    // Indices into m_stateImages; an empty entry falls back to the normal one.
    enum StateImage {
        kNormal = 0,
        kDisabled = 1,
        kHover = 2,
        kPressed = 3,
        kChecked = 4,
        kStateImageCount = 5
    };

    CTranslucentWnd();
    ~CTranslucentWnd() override;

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Draws the control at its window rectangle, in the dialog's client coordinates.
    virtual void Render(Gdiplus::Graphics& graphics) = 0;
    // Tells the dialog that the control's look may have changed.
    virtual void UpdateState();

    std::vector<std::unique_ptr<Gdiplus::Bitmap>> m_stateImages;
    // The dialog that draws the control; not owned.
    IRenderListener* m_pListener;
    bool m_bDisabled;
    // Taken from the template's style when attached; the dialog draws the
    // control only while this holds, whatever happens to the window later.
    bool m_bVisible;

protected:
    // The control's window rectangle in the client coordinates of its dialog.
    Gdiplus::RectF GetLayoutRect() const;
    // Draws `image` into the control's rectangle and, when there is a font,
    // the window text over it. Nothing at all without an image.
    void DrawImageAndText(Gdiplus::Graphics& graphics, Gdiplus::Image* image,
                          const Gdiplus::Font* font, const Gdiplus::StringFormat& format,
                          const Gdiplus::Brush& brush) const;
};
