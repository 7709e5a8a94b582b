// The base of a control that a translucent dialog draws into its own layered
// surface. The control is a real child window (it takes the mouse and sends
// its notifications), but the platform never shows what it paints: its look
// is drawn by Render, on the dialog's request.
#pragma once

#include "framework/Wnd.h"
#include "translucent/RenderLayer.h"
#include "translucent/RenderListener.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <vector>

class CTranslucentWnd : public CWnd, public IRenderLayer {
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

    ~CTranslucentWnd() override;

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The control's window rectangle in the client coordinates of its
    // dialog, while the dialog draws it; before the control has a window,
    // the place and size it is given for it.
    RECT LayerRect() const override;
    // Puts the control's corner at pt in its dialog's client area, and gives
    // it its size: its window's at once, or the window it is attached to
    // later. A dialog can so draw its controls before their windows exist.
    void PlaceInDialog(POINT pt);
    void SizeInDialog(SIZE size);
    // Draws the control at LayerRect().
    void Render(Gdiplus::Graphics& graphics) override = 0;
    // Tells the dialog that the control's look may have changed.
    virtual void UpdateState();
    // Writes the text in the same font for a window at dpi, sized in pixels
    // for that DPI whatever DPI the surface it is drawn on reports. The font
    // is looked up when text is first drawn: the imaging library's first
    // look-up of a font in a process is slow, and a control without text
    // (a picture button) never needs one.
    void SetFontForDpi(UINT dpi);

    std::vector<std::unique_ptr<Gdiplus::Bitmap>> m_stateImages;
    // The dialog that draws the control; not owned.
    IRenderListener* m_pListener;
    bool m_bDisabled;
    // Taken from the template's style when attached; the dialog draws the
    // control only while this holds, whatever happens to the window later.
    bool m_bVisible;

    // How the window text is drawn over the image.
    Gdiplus::StringFormat m_textFormat;
    // Made by the first draw that writes text, at the size in pixels the
    // DPI last given to SetFontForDpi asks for (96's until then).
    mutable std::unique_ptr<Gdiplus::Font> m_pFont;
    mutable bool m_bFontMade;
    float m_fontPixels;
    Gdiplus::SolidBrush m_textBrush;

protected:
    // Every control writes its text in the same font; each aligns and
    // colours it its own way.
    CTranslucentWnd(Gdiplus::StringAlignment textAlignment, Gdiplus::ARGB textColour);

    // Draws `image` into LayerRect() and the window text over it. Nothing at
    // all without an image.
    void DrawImageAndText(Gdiplus::Graphics& graphics, Gdiplus::Image* image) const;

private:
    // What PlaceInDialog and SizeInDialog gave, for a window not yet attached.
    bool m_bPlaced = false;
    POINT m_ptPlace{};
    bool m_bSized = false;
    SIZE m_size{};
};
