/*
 * Paints the game window's frame: title bar, caption, icon, buttons and edges. Pieces that depend
 * on the window's size are built from the skin pictures on demand and kept until the size changes,
 * so a repaint is mostly blits. Painting also records state: the title height, which places the
 * side edges, and the button rectangles, which ButtonAt tests. A title bar must therefore be
 * painted before the edges are laid out or hits are tested. GDI and GDI+ share one device context,
 * so GDI+ output is flushed before GDI draws over it.
 */
#include "game/FramePainter.h"

#include "framework/FontFallback.h"
#include "game/FrameImages.h"
#include "product/SkinImages.h"
#include "resource.h"

#include <utility>

namespace {

// Where the title bar's parts sit, in window pixels at 96 DPI.
constexpr int kIconX = 5;
constexpr int kIconY = 4;
constexpr int kIconSize = 16;
constexpr int kCaptionX = 25;
constexpr int kCaptionY = 5;
constexpr int kCaptionWidth = 300;
constexpr int kCaptionHeight = 15;
constexpr float kCaptionPoints = 9.0f;
constexpr int kButtonTop = 4;
// Distance from the window's right edge to each button's right edge.
constexpr int kCloseOffset = 5;
// In a window 800 wide at 96 DPI, this puts the button's right edge at 800 - 38 = 762.
constexpr int kMinimizeOffset = 38;
constexpr int kHideOffset = 71;
constexpr int kSettingsOffset = 110;

// GetWidth is not a const method in GDI+, hence the cast. A missing picture counts as 0 wide.
int WidthOf(const Gdiplus::Image* image)
{
    return image ? static_cast<int>(const_cast<Gdiplus::Image*>(image)->GetWidth()) : 0;
}

int HeightOf(const Gdiplus::Image* image)
{
    return image ? static_cast<int>(const_cast<Gdiplus::Image*>(image)->GetHeight()) : 0;
}

}  // namespace

FramePictures FramePictures::FromResources(UINT dpi)
{
    FramePictures pictures;
    pictures.close = LoadStateStripForDpi(IDB_GAME_CLOSE, dpi);
    pictures.minimize = LoadStateStripForDpi(IDB_GAME_MINIMIZE, dpi);
    pictures.settings = LoadStateStripForDpi(IDB_GAME_SETTINGS, dpi);
    pictures.hide = LoadStateStripForDpi(IDB_GAME_HIDE, dpi);

    std::unique_ptr<Gdiplus::Bitmap> title = LoadPictureForDpi(IDB_GAME_TITLE_BAR, dpi);
    pictures.title =
        CreateCanvas(static_cast<UINT>(WidthOf(title.get())), static_cast<UINT>(HeightOf(title.get())));
    DrawImageAt(pictures.title.get(), title.get(), 0, 0);

    pictures.leftEdge = LoadPictureForDpi(IDB_GAME_LEFT_EDGE, dpi);
    pictures.rightEdge = LoadPictureForDpi(IDB_GAME_RIGHT_EDGE, dpi);
    pictures.bottomEdge = LoadPictureForDpi(IDB_GAME_BOTTOM_EDGE, dpi);
    return pictures;
}

// The -1 sizes mean that no edge piece has been built yet. No real piece can have that size, as
// the builders refuse sizes that are not positive.
CFramePainter::CFramePainter(FramePictures pictures, HICON hIcon, UINT dpi)
    : m_rcClose{},
      m_rcMinimize{},
      m_rcSettings{},
      m_rcHide{},
      m_rcTitleBar{},
      m_nTitleHeight(0),
      m_pictures(std::move(pictures)),
      m_hIcon(hIcon),
      m_nDpi(dpi),
      m_nEdgePieceHeight(-1),
      m_nBottomPieceWidth(-1)
{
    // Each button's looks go into one bitmap, stacked in list order; DrawButton relies on that
    // order to find a state's rows. The raw pointers are needed only while the bitmap is being
    // built.
    for (Button button : {kClose, kMinimize, kSettings, kHide}) {
        std::vector<Gdiplus::Bitmap*> looks;
        for (const auto& look : ImagesOf(button))
            looks.push_back(look.get());
        m_pButtonLooks[button] = std::make_unique<CBlendBitmap>(looks);
    }
}

CFramePainter::~CFramePainter() = default;
CFramePainter::CFramePainter(CFramePainter&&) noexcept = default;
CFramePainter& CFramePainter::operator=(CFramePainter&&) noexcept = default;

FrameMetrics CFramePainter::Metrics() const
{
    return FrameMetrics{HeightOf(m_pictures.title.get()), WidthOf(m_pictures.leftEdge.get()),
                        WidthOf(m_pictures.rightEdge.get()), HeightOf(m_pictures.bottomEdge.get())};
}

void CFramePainter::PaintFrame(HDC hDC, int width, int height, const std::wstring& title)
{
    Gdiplus::Graphics graphics(hDC);
    // Must come first: it sets m_nTitleHeight, from which the side edges get their height and
    // position.
    PaintTitleBar(graphics, hDC, width, title);

    // The side edges carry the bottom corners; the bottom edge fills the
    // space between them. The page area is left alone.
    UpdateEdgePieces(width, height);
    // The edges are blitted with GDI, so whatever GDI+ still holds back has to reach the device
    // context before them.
    graphics.Flush(Gdiplus::FlushIntentionSync);
    // A piece is null when its size came out as zero or less, or its picture could not be read.
    if (m_pLeftEdgePiece)
        m_pLeftEdgePiece->Draw(hDC, 0, m_nTitleHeight);
    if (m_pRightEdgePiece)
        m_pRightEdgePiece->Draw(hDC, width - m_pRightEdgePiece->Width(), m_nTitleHeight);
    if (m_pBottomEdgePiece)
        m_pBottomEdgePiece->Draw(hDC, Metrics().leftWidth, height - m_pBottomEdgePiece->Height());
}

void CFramePainter::PaintTitleBar(HDC hDC, int width, const std::wstring& title)
{
    Gdiplus::Graphics graphics(hDC);
    PaintTitleBar(graphics, hDC, width, title);
}

void CFramePainter::PaintButtons(HDC hDC, int width, Button active, int state)
{
    Gdiplus::Graphics graphics(hDC);
    // Buttons other than the active one are redrawn in their normal state, so this also clears an
    // earlier highlight.
    DrawButtons(graphics, width, active, state);
}

void CFramePainter::PaintButton(HDC hDC, int width, Button button, int state)
{
    Gdiplus::Graphics graphics(hDC);
    DrawButton(graphics, width, button, state);
}

void CFramePainter::PaintTitleBar(Gdiplus::Graphics& graphics, HDC hDC, int width, const std::wstring& title)
{
    const CBlendBitmap* bar = TitleBarPiece(width);
    const int barHeight = bar ? bar->Height() : 0;
    graphics.Flush(Gdiplus::FlushIntentionSync);
    // The usual path is one blit of bar and caption together, which avoids a moment with a bare
    // bar on screen. The other branch draws the bar, if there is one, and then the text on top.
    if (const CBlendBitmap* captioned = CaptionedTitleBar(bar, title)) {
        captioned->Draw(hDC, 0, 0);
        m_rcTitleBar = RECT{0, 0, width, barHeight};
    } else {
        if (bar)
            bar->Draw(hDC, 0, 0);
        m_rcTitleBar = RECT{0, 0, width, barHeight};
        DrawCaption(graphics, title);
    }
    if (m_hIcon && hDC) {
        // The icon goes on with the platform's own icon drawing, after what
        // the imaging library has drawn so far.
        graphics.Flush(Gdiplus::FlushIntentionSync);
        ::DrawIconEx(hDC, Scaled(kIconX), Scaled(kIconY), m_hIcon, Scaled(kIconSize), Scaled(kIconSize), 0, nullptr,
                     DI_NORMAL);
    }
    // Zero when there is no bar, and then the side edges start at the top of the window.
    m_nTitleHeight = barHeight;
    // Each title bar repaint puts the buttons back to normal; a caller that shows one highlighted
    // has to paint it again afterwards.
    DrawButtons(graphics, width, kNoButton, kNormal);
}

const CBlendBitmap* CFramePainter::TitleBarPiece(int width)
{
    // Only the width matters, as the height comes from the picture. A failed build leaves null and
    // is tried again at the next paint.
    if (!m_pTitleBarPiece || m_pTitleBarPiece->Width() != width) {
        FramePixels bar;
        m_pTitleBarPiece = BuildTitleBarPixels(m_pictures.title.get(), width, bar)
                               ? std::make_unique<CBlendBitmap>(bar)
                               : nullptr;
    }
    return m_pTitleBarPiece.get();
}

const CBlendBitmap* CFramePainter::CaptionedTitleBar(const CBlendBitmap* bar, const std::wstring& title)
{
    // Drawing text may leave the alpha of the copy undefined. That does no harm only if the bar is
    // opaque, because its rows are then copied without looking at alpha.
    if (!bar || !bar->IsOpaque())
        return nullptr;
    // The cached copy is good for one width and one title; a change of either rebuilds it.
    if (!m_pCaptionedTitleBar || m_pCaptionedTitleBar->Width() != bar->Width() || m_strCaptionedTitle != title) {
        // Dropped first, so that a failed rebuild cannot leave a bar with the old caption behind.
        m_pCaptionedTitleBar.reset();
        // The text goes on a clone, which keeps the plain bar reusable for the next title.
        std::unique_ptr<CBlendBitmap> captioned = bar->Clone();
        if (!captioned->DC())
            return nullptr;
        {
            // The inner scope ends the Graphics, and with it the drawing on this device context,
            // before the bitmap is kept and blitted.
            Gdiplus::Graphics graphics(captioned->DC());
            DrawCaption(graphics, title);
        }
        m_pCaptionedTitleBar = std::move(captioned);
        m_strCaptionedTitle = title;
    }
    return m_pCaptionedTitleBar.get();
}

void CFramePainter::UpdateEdgePieces(int width, int height)
{
    // A window 600 high with a title bar of 30 needs side edges of 570.
    const int sideHeight = height - m_nTitleHeight;
    if (sideHeight != m_nEdgePieceHeight) {
        FramePixels edge;
        m_pLeftEdgePiece = BuildSideEdgePixels(m_pictures.leftEdge.get(), sideHeight, edge)
                               ? std::make_unique<CBlendBitmap>(edge)
                               : nullptr;
        // The same pixel buffer serves again, since the builder empties it before filling it.
        m_pRightEdgePiece = BuildSideEdgePixels(m_pictures.rightEdge.get(), sideHeight, edge)
                                ? std::make_unique<CBlendBitmap>(edge)
                                : nullptr;
        m_nEdgePieceHeight = sideHeight;
    }
    const FrameMetrics metrics = Metrics();
    // The bottom edge covers only the space between the side edges. In a very narrow window this
    // is zero or negative, and no piece is made.
    const int bottomWidth = width - metrics.leftWidth - metrics.rightWidth;
    if (bottomWidth != m_nBottomPieceWidth) {
        FramePixels edge;
        m_pBottomEdgePiece = BuildBottomEdgePixels(m_pictures.bottomEdge.get(), bottomWidth, edge)
                                 ? std::make_unique<CBlendBitmap>(edge)
                                 : nullptr;
        // Noted even when no piece came out, so a size that yields none is not tried again at each
        // paint.
        m_nBottomPieceWidth = bottomWidth;
    }
}

void CFramePainter::DrawCaption(Gdiplus::Graphics& graphics, const std::wstring& title)
{
    if (title.empty())
        return;
    // Created at the first caption and then kept. If creation fails the caption is left out, and
    // the next call tries again.
    if (!m_pCaptionFont)
        m_pCaptionFont =
            CreateFontWithFallback(L"\u5B8B\u4F53", FontPixelsForDpi(kCaptionPoints, m_nDpi), Gdiplus::UnitPixel);
    if (!m_pCaptionFont)
        return;
    const Gdiplus::StringFormat format;
    const Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF, 0xFF, 0xFF, 0xFF));
    const Gdiplus::Rect box(Scaled(kCaptionX), Scaled(kCaptionY), Scaled(kCaptionWidth), Scaled(kCaptionHeight));
    const Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(box.X), static_cast<Gdiplus::REAL>(box.Y),
                                static_cast<Gdiplus::REAL>(box.Width), static_cast<Gdiplus::REAL>(box.Height));
    graphics.DrawString(title.c_str(), static_cast<INT>(title.size()), m_pCaptionFont.get(), layout, &format, &brush);
}

const FramePictures::ImageList& CFramePainter::ImagesOf(Button button) const
{
    switch (button) {
    case kClose:
        return m_pictures.close;
    case kMinimize:
        return m_pictures.minimize;
    case kSettings:
        return m_pictures.settings;
    // Stands for kHide: DrawButton turns other values away before it asks, and the constructor
    // passes only the four real buttons.
    default:
        return m_pictures.hide;
    }
}

void CFramePainter::DrawButton(Gdiplus::Graphics& graphics, int width, Button button, int state)
{
    RECT* rect = nullptr;
    int offset = 0;
    switch (button) {
    case kClose:
        rect = &m_rcClose;
        offset = kCloseOffset;
        break;
    case kMinimize:
        rect = &m_rcMinimize;
        offset = kMinimizeOffset;
        break;
    case kSettings:
        rect = &m_rcSettings;
        offset = kSettingsOffset;
        break;
    case kHide:
        rect = &m_rcHide;
        offset = kHideOffset;
        break;
    default:
        return;
    }
    const FramePictures::ImageList& images = ImagesOf(button);
    // The state is an index into the button's looks. One outside the list draws nothing and leaves
    // an empty rectangle, which no point can hit.
    const bool known = state >= 0 && static_cast<size_t>(state) < images.size();
    Gdiplus::Bitmap* image = known ? images[state].get() : nullptr;
    const int imageWidth = WidthOf(image);
    const int imageHeight = HeightOf(image);
    // At 96 DPI, a close look 30 wide in a window 800 wide starts at 800 - 5 - 30 = 765.
    const int x = width - Scaled(offset) - imageWidth;
    const int top = Scaled(kButtonTop);
    if (image && m_pButtonLooks[button]) {
        // The looks are stacked in the prepared bitmap in list order.
        int lookTop = 0;
        // Adds up the heights of the looks above the wanted one: with looks 20 high, state 2
        // starts at row 40.
        for (int i = 0; i < state; ++i)
            lookTop += HeightOf(images[i].get());
        // The Graphics must not be used until ReleaseHDC gives the device context back.
        HDC hDC = graphics.GetHDC();
        m_pButtonLooks[button]->DrawPart(hDC, x, top, 0, lookTop, imageWidth, imageHeight);
        graphics.ReleaseHDC(hDC);
    }
    *rect = RECT{x, top, x + imageWidth, top + imageHeight};
}

void CFramePainter::DrawButtons(Gdiplus::Graphics& graphics, int width, Button active, int activeState)
{
    // Passing kNoButton matches none of the four, so all are drawn in their normal state.
    for (Button button : {kClose, kMinimize, kSettings, kHide})
        DrawButton(graphics, width, button, button == active ? activeState : kNormal);
}

CFramePainter::Button CFramePainter::ButtonAt(POINT point) const
{
    // The rectangles date from the last painting; before the first one they are empty and the
    // answer is kNoButton. PtInRect leaves out the right and bottom edges.
    if (::PtInRect(&m_rcClose, point))
        return kClose;
    if (::PtInRect(&m_rcMinimize, point))
        return kMinimize;
    if (::PtInRect(&m_rcSettings, point))
        return kSettings;
    if (::PtInRect(&m_rcHide, point))
        return kHide;
    return kNoButton;
}
