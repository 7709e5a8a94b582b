// The game window's frame: title bar with caption, icon and four buttons,
// and the left, right and bottom edges, painted onto the whole window's
// device context (or any surface laid out like it) for a window size. It
// remembers where it put the title bar and the buttons, which is where the
// window finds them under the pointer.
#pragma once

#include "framework/Dpi.h"
#include "game/BlendBitmap.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <string>
#include <vector>

// The skin pictures a frame is made of.
struct FramePictures {
    using Image = std::unique_ptr<Gdiplus::Bitmap>;
    using ImageList = std::vector<Image>;

    // The program's own pictures, for a window at `dpi`.
    static FramePictures FromResources(UINT dpi = kDefaultDpi);

    Image title;
    Image leftEdge;
    Image rightEdge;
    Image bottomEdge;
    // Each button's looks, in ButtonState order.
    ImageList close;
    ImageList minimize;
    ImageList settings;
    ImageList hide;
};

// How much of the window the frame takes on each side, read from the
// pictures; the page gets the rest.
struct FrameMetrics {
    int titleHeight;
    int leftWidth;
    int rightWidth;
    int bottomHeight;
};

class CFramePainter {
public:
    // Button looks: indices into each button's looks.
    enum ButtonState { kNormal = 0, kHover = 1, kPressed = 2 };
    // The four buttons in the order every hit test tries them.
    enum Button { kClose, kMinimize, kSettings, kHide, kNoButton };

    // A frame of `pictures` for a window at `dpi`: every place and size in
    // it is the 96-DPI one scaled to `dpi`, and the pictures are those of
    // that scale. The icon is drawn at the small icon's size for `dpi`.
    CFramePainter(FramePictures pictures, HICON hIcon, UINT dpi = kDefaultDpi);
    ~CFramePainter();
    CFramePainter(CFramePainter&&) noexcept;
    CFramePainter& operator=(CFramePainter&&) noexcept;

    FrameMetrics Metrics() const;

    // The whole frame of a window `width` x `height`, with `title` as its
    // caption; the page area is left alone.
    void PaintFrame(HDC hDC, int width, int height, const std::wstring& title);
    // Title bar, caption, icon and the four buttons in their normal look.
    void PaintTitleBar(HDC hDC, int width, const std::wstring& title);
    // The four buttons, `active` in `state` and the others normal.
    void PaintButtons(HDC hDC, int width, Button active, int state);
    // One button in one look.
    void PaintButton(HDC hDC, int width, Button button, int state);

    Button ButtonAt(POINT point) const;

    // Where the last paint put each part, in window pixels; empty until the
    // part is first painted.
    RECT m_rcClose;
    RECT m_rcMinimize;
    RECT m_rcSettings;
    RECT m_rcHide;
    RECT m_rcTitleBar;
    // The title bar's height as last painted.
    int m_nTitleHeight;

private:
    void PaintTitleBar(Gdiplus::Graphics& graphics, HDC hDC, int width, const std::wstring& title);
    void DrawCaption(Gdiplus::Graphics& graphics, const std::wstring& title);
    void DrawButton(Gdiplus::Graphics& graphics, int width, Button button, int state);
    void DrawButtons(Gdiplus::Graphics& graphics, int width, Button active, int activeState);
    const FramePictures::ImageList& ImagesOf(Button button) const;
    // The stretched frame pieces for the current size, rebuilt only when the
    // size they were built for changes.
    const CBlendBitmap* TitleBarPiece(int width);
    // The bar with the caption drawn on it once, while the bar is opaque and
    // so looks the same under the caption wherever it is drawn; else null.
    const CBlendBitmap* CaptionedTitleBar(const CBlendBitmap* bar, const std::wstring& title);
    void UpdateEdgePieces(int width, int height);

    // A 96-DPI size at the frame's scale.
    int Scaled(int size) const { return ScaleForDpi(size, m_nDpi); }

    FramePictures m_pictures;
    HICON m_hIcon;
    // The scale the frame was made for: its window's is the window's to keep.
    UINT m_nDpi;
    // What the pictures look like drawn, made once so that a frame paint
    // costs a few blits.
    std::unique_ptr<CBlendBitmap> m_pButtonLooks[4];
    std::unique_ptr<CBlendBitmap> m_pTitleBarPiece;
    std::unique_ptr<CBlendBitmap> m_pCaptionedTitleBar;
    std::wstring m_strCaptionedTitle;
    std::unique_ptr<CBlendBitmap> m_pLeftEdgePiece;
    std::unique_ptr<CBlendBitmap> m_pRightEdgePiece;
    std::unique_ptr<CBlendBitmap> m_pBottomEdgePiece;
    int m_nEdgePieceHeight;
    int m_nBottomPieceWidth;
    std::unique_ptr<Gdiplus::Font> m_pCaptionFont;
};
