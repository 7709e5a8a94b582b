// The game window at the display scale the test runs at: its size and place
// for the work area, the frame's metrics, caption, buttons and settings menu
// at the scale, and the pictures of the scale in the frame. Then a move to a
// monitor of another scale and back, which Wine never reports: the tests
// send the message the system would, and the window must paint the frame a
// window created at that scale paints.
#include "dpi/DisplayScaleTesting.h"
#include "framework/Dpi.h"
#include "framework/WindowIcons.h"
#include "game/FrameImages.h"
#include "game/GameTesting.h"
#include "product/SkinImages.h"
#include "product/UiTexts.h"
#include "support/MessagePump.h"
#include "support/RecordingBrowser.h"
#include "support/ScaleSizes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

constexpr uint32_t kUntouched = 0x123456;

// A 96-DPI length at `dpi`, to the nearest pixel: for the work areas and
// places the tests choose, and for places held to within a pixel. The sizes
// the window must have come from the table of sizes.
int At(int size, UINT dpi) { return static_cast<int>(std::lround(size * (dpi / 96.0))); }
int Scaled(int size) { return At(size, ScaleUnderTest()); }
// A length at `dpi` back at 96 DPI, to the nearest pixel.
int At96(int size, UINT dpi) { return static_cast<int>(std::lround(size * (96.0 / dpi))); }
const SizesAtScale& Expected(UINT dpi)
{
    static const SizesAtScale kNone{};
    const SizesAtScale* sizes = SizesAt(dpi);
    EXPECT_TRUE(sizes) << "no sizes written down for " << dpi << " DPI";
    return sizes ? *sizes : kNone;
}

::testing::AssertionResult WithinAPixel(int actual, int expected)
{
    if (actual >= expected - 1 && actual <= expected + 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within a pixel of " << expected;
}

int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// The page fills the window less the frame.
RECT PageAreaOf(const RECT& window, const FrameMetrics& frame)
{
    return RECT{frame.leftWidth, frame.titleHeight, WidthOf(window) - frame.rightWidth,
                HeightOf(window) - frame.bottomHeight};
}

// What a frame paints over a plain surface of the window's size.
struct FramePaint {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;

    template <typename Paint>
    static FramePaint Of(int width, int height, Paint paint)
    {
        Surface surface(width, height);
        surface.Fill(kUntouched);
        paint(surface.dc());
        return FramePaint{width, height, surface.AllPixels()};
    }
};

::testing::AssertionResult SamePaint(const FramePaint& actual, const FramePaint& expected)
{
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure() << actual.width << " x " << actual.height << " instead of "
                                             << expected.width << " x " << expected.height;
    for (size_t i = 0; i < expected.pixels.size(); ++i) {
        if (actual.pixels[i] != expected.pixels[i])
            return ::testing::AssertionFailure()
                   << "differs first at " << i % expected.width << "," << i / expected.width << ": " << std::hex
                   << actual.pixels[i] << " instead of " << expected.pixels[i];
    }
    return ::testing::AssertionSuccess();
}

class GameScaleTest : public GameWindowTest {
protected:
    // The window arranged for `workArea` and shown, its frame painted.
    void ShowFor(ScopedWorkArea& workArea, int width, int height)
    {
        ASSERT_TRUE(workArea.Set(width, height));
        dlg->FitToWorkArea();
        ShowArranged();
        const int windowWidth = WidthOf(WindowRectOf(dlg->m_hWnd));
        ASSERT_TRUE(PumpUntil([&] { return dlg->Painter().m_rcTitleBar.right == windowWidth; }));
    }

    FramePaint WindowFrame()
    {
        const RECT window = WindowRectOf(dlg->m_hWnd);
        return FramePaint::Of(WidthOf(window), HeightOf(window), [&](HDC hDC) { dlg->PaintFrame(hDC); });
    }

    // The frame a window created at `dpi` paints at the window's size.
    FramePaint FrameOfWindowCreatedAt(UINT dpi)
    {
        CWindowIcons icons;
        HICON hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
        if (dpi != kDefaultDpi && icons.Load(AfxGetResourceHandle(), IDR_MAINFRAME, dpi))
            hIcon = icons.Small();
        CFramePainter painter(FramePictures::FromResources(dpi), hIcon, dpi);
        const RECT window = WindowRectOf(dlg->m_hWnd);
        return FramePaint::Of(WidthOf(window), HeightOf(window), [&](HDC hDC) {
            painter.PaintFrame(hDC, WidthOf(window), HeightOf(window), dlg->m_strTitle);
        });
    }
};

TEST_F(GameScaleTest, FrameAndPageAreSizedAndPlacedAtTheScale)
{
    EXPECT_EQ(dlg->Dpi(), ScaleUnderTest());
    const FrameMetrics frame = dlg->Painter().Metrics();
    const SizesAtScale& expected = Expected(ScaleUnderTest());
    EXPECT_EQ(frame.titleHeight, expected.titleHeight);
    EXPECT_EQ(frame.leftWidth, expected.edge);
    EXPECT_EQ(frame.rightWidth, expected.edge);
    EXPECT_EQ(frame.bottomHeight, expected.edge);
    const int frameWidth = frame.leftWidth + frame.rightWidth;
    const int frameHeight = frame.titleHeight + frame.bottomHeight;

    // A work area with room for the default page centres the window in it;
    // one without gives the page what the frame leaves.
    // The page size every game window shares is kept at 96 DPI: the
    // default, or (within a pixel, the frame's own rounding) the 96-DPI
    // work area's room.
    struct Case {
        int workWidth, workHeight;
        int pageWidth, pageHeight;
        int sharedWidth, sharedHeight;
    };
    const int pageWidth = expected.defaultPage.cx;
    const int pageHeight = expected.defaultPage.cy;
    const int roomyWidth = frameWidth + pageWidth + 101;
    const int roomyHeight = frameHeight + pageHeight + 51;
    const Case cases[] = {
        {roomyWidth, roomyHeight, pageWidth, pageHeight, 1440, 660},
        {Scaled(1280), Scaled(680), Scaled(1280) - frameWidth, Scaled(680) - frameHeight, 1270, 651},
        {roomyWidth, roomyHeight, pageWidth, pageHeight, 1440, 660},
    };
    ScopedWorkArea workArea;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.workWidth << " x " << c.workHeight);
        ASSERT_TRUE(workArea.Set(c.workWidth, c.workHeight));
        dlg->FitToWorkArea();
        EXPECT_TRUE(WithinAPixel(g_nPageWidth, c.sharedWidth));
        EXPECT_TRUE(WithinAPixel(g_nPageHeight, c.sharedHeight));
        dlg->ArrangeWindow();
        const int width = frameWidth + c.pageWidth;
        const int height = frameHeight + c.pageHeight;
        // Half the work area less half the window, each half rounded down.
        const int left = c.workWidth / 2 - width / 2;
        const int top = c.workHeight / 2 - height / 2;
        EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), RECT{left, top, left + width, top + height}));
        EXPECT_TRUE(SameRect(PageRectIn(dlg->m_hWnd), PageAreaOf(WindowRectOf(dlg->m_hWnd), frame)));
    }
}

// A compact driver of the settings menu: notes where it opened and closes it.
RECT g_rcMenuOpened;
void CALLBACK CloseMenuWhenShown(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND hMenu = ::FindWindowW(L"#32768", nullptr);
    if (!hMenu || !::IsWindowVisible(hMenu))
        return;
    ::KillTimer(nullptr, id);
    ::GetWindowRect(hMenu, &g_rcMenuOpened);
    ::PostMessageW(hMenu, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(GameScaleTest, ButtonsAreHitAndTheMenuOpensWhereTheScaleDrawsThem)
{
    // Small enough to keep the menu on the screen at every scale.
    ScopedWorkArea workArea;
    ShowFor(workArea, Scaled(900), Scaled(500));
    const CFramePainter& painter = dlg->Painter();
    const int width = WidthOf(WindowRectOf(dlg->m_hWnd));
    EXPECT_TRUE(SameRect(painter.m_rcTitleBar, RECT{0, 0, width, painter.Metrics().titleHeight}));

    struct ButtonCase {
        CFramePainter::Button button;
        RECT CFramePainter::*rect;
        int rightOffset;  // at 96 DPI, from the window's right edge
    };
    const ButtonCase buttons[] = {{CFramePainter::kClose, &CFramePainter::m_rcClose, 5},
                                  {CFramePainter::kMinimize, &CFramePainter::m_rcMinimize, 38},
                                  {CFramePainter::kSettings, &CFramePainter::m_rcSettings, 110},
                                  {CFramePainter::kHide, &CFramePainter::m_rcHide, 71}};
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.rightOffset);
        const RECT& rect = painter.*(c.rect);
        EXPECT_TRUE(WithinAPixel(width - rect.left, Scaled(c.rightOffset + 29)));
        EXPECT_TRUE(WithinAPixel(width - rect.right, Scaled(c.rightOffset)));
        EXPECT_TRUE(WithinAPixel(rect.top, Scaled(4)));
        EXPECT_TRUE(WithinAPixel(rect.bottom, Scaled(22)));
        const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        EXPECT_EQ(painter.ButtonAt(centre), c.button);
    }
    // Between hide and settings, and on the background: no button.
    EXPECT_EQ(painter.ButtonAt(POINT{width - Scaled(105), Scaled(12)}), CFramePainter::kNoButton);
    EXPECT_TRUE(dlg->IsOnTitleBarBackground(POINT{width / 2, Scaled(12)}));

    // The window's own handlers act on the same places: the tooltip's text
    // and a release on the hide button.
    // (A release anywhere else could open a menu that nothing closes.)
    const POINT onHide{painter.m_rcHide.left + 1, painter.m_rcHide.bottom - 1};
    ASSERT_EQ(painter.ButtonAt(onHide), CFramePainter::kHide);
    ::PostMessageW(dlg->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(onHide.x, onHide.y));
    PumpPending();
    EXPECT_EQ(dlg->m_toolTip.GetText(dlg.get()), g_strTitleButtonTips[CFramePainter::kHide]);
    dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onHide.x, onHide.y));
    EXPECT_EQ(mainWnd.toggles, 1);

    POINT expected{painter.m_rcSettings.left, painter.m_rcSettings.bottom + Scaled(2)};
    ::ClientToScreen(dlg->m_hWnd, &expected);
    g_rcMenuOpened = RECT{};
    ::SetTimer(nullptr, 0, 50, &CloseMenuWhenShown);
    dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(painter.m_rcSettings.left + 1, painter.m_rcSettings.top + 1));
    EXPECT_EQ(g_rcMenuOpened.left, expected.x);
    EXPECT_EQ(g_rcMenuOpened.top, expected.y);
}

// The bounds of the pixels where two paints of the same size differ, inside
// `area`; empty when none do.
RECT ChangedBounds(const FramePaint& a, const FramePaint& b, const RECT& area)
{
    RECT bounds{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const size_t i = static_cast<size_t>(y) * a.width + x;
            if (a.pixels[i] == b.pixels[i])
                continue;
            bounds = RECT{std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
        }
    }
    return bounds.left < bounds.right ? bounds : RECT{};
}

TEST_F(GameScaleTest, CaptionKeepsToItsBoxAtTheScale)
{
    const int width = Scaled(1450);
    const int height = Scaled(200);
    CFramePainter painter(FramePictures::FromResources(ScaleUnderTest()), nullptr, ScaleUnderTest());
    const auto paint = [&](const std::wstring& title) {
        return FramePaint::Of(width, height, [&](HDC hDC) { painter.PaintFrame(hDC, width, height, title); });
    };
    const FramePaint bare = paint(L"");
    // Far too long for one line: it wraps inside the box and is cut there.
    const FramePaint captioned = paint(std::wstring(120, L'W') + L" \u5947\u8FF9 " + std::wstring(120, L'M'));

    const RECT titleBar{0, 0, width, painter.Metrics().titleHeight};
    const RECT changed = ChangedBounds(bare, captioned, titleBar);
    // Wine draws the top of the cut second line below the box at any
    // scale, so the box is held to its sides and top.
    EXPECT_GE(changed.left, Scaled(25));
    EXPECT_GE(changed.top, Scaled(5));
    EXPECT_LE(changed.right, Scaled(325));
    // Filled to the box's far edge.
    EXPECT_GT(changed.right, Scaled(325) - Scaled(20));
}

TEST_F(GameScaleTest, CaptionLettersHaveTheSizeOfTheFramesScaleNotOfTheScreens)
{
    // Whatever the screen's scale, a frame for 192 DPI writes letters twice
    // as tall and wide as one for 96 DPI.
    RECT letters[2]{};
    const UINT scales[2] = {96, 192};
    for (int i = 0; i < 2; ++i) {
        const UINT dpi = scales[i];
        CFramePainter painter(FramePictures::FromResources(dpi), nullptr, dpi);
        const int width = At(1450, dpi);
        const int height = At(100, dpi);
        const auto paint = [&](const std::wstring& title) {
            return FramePaint::Of(width, height, [&](HDC hDC) { painter.PaintFrame(hDC, width, height, title); });
        };
        letters[i] = ChangedBounds(paint(L""), paint(L"Qelmarch"), RECT{0, 0, width, At(24, dpi)});
        ASSERT_GT(WidthOf(letters[i]), 0) << dpi;
    }
    SCOPED_TRACE(::testing::Message() << "96 DPI: " << WidthOf(letters[0]) << " x " << HeightOf(letters[0])
                                      << ", 192 DPI: " << WidthOf(letters[1]) << " x " << HeightOf(letters[1]));
    EXPECT_NEAR(WidthOf(letters[1]), 2 * WidthOf(letters[0]), 4);
    EXPECT_NEAR(HeightOf(letters[1]), 2 * HeightOf(letters[0]), 2);
}

// A drawing at `artScale` (1 or 2) at the scale under test: itself where it
// was drawn for the scale; else what each pixel of the scale covers of it,
// averaged (on premultiplied pixels), which is what fitting a picture to a
// scale means. Worked out here by sampling each pixel's area on a fine grid,
// so it agrees with the program's fitting on the whole, a rounding or two
// apart at a pixel.
BitmapPtr SizedForTheScale(BitmapPtr drawing, UINT artScale)
{
    const UINT dpi = ScaleUnderTest();
    if (dpi == 96 * artScale)
        return drawing;
    const int sourceWidth = static_cast<int>(drawing->GetWidth());
    const int sourceHeight = static_cast<int>(drawing->GetHeight());
    std::vector<Gdiplus::ARGB> source(static_cast<size_t>(sourceWidth) * sourceHeight);
    Gdiplus::Rect all(0, 0, sourceWidth, sourceHeight);
    Gdiplus::BitmapData data{};
    data.Width = static_cast<UINT>(sourceWidth);
    data.Height = static_cast<UINT>(sourceHeight);
    data.Stride = sourceWidth * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = source.data();
    if (drawing->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                          PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return drawing;
    drawing->UnlockBits(&data);

    // The 2x drawing's size at the scale, as every picture is sized.
    const double factor = dpi / 192.0 * (artScale == 1 ? 2 : 1);
    const int width = static_cast<int>(std::lround(sourceWidth * factor));
    const int height = static_cast<int>(std::lround(sourceHeight * factor));
    constexpr int kGrid = 16;
    std::vector<Gdiplus::ARGB> sized(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            long long sums[4] = {};
            for (int i = 0; i < kGrid; ++i) {
                const int sy = std::min(static_cast<int>((y + (i + 0.5) / kGrid) * sourceHeight / height),
                                        sourceHeight - 1);
                for (int j = 0; j < kGrid; ++j) {
                    const int sx = std::min(static_cast<int>((x + (j + 0.5) / kGrid) * sourceWidth / width),
                                            sourceWidth - 1);
                    const Gdiplus::ARGB pixel = source[static_cast<size_t>(sy) * sourceWidth + sx];
                    for (int c = 0; c < 4; ++c)
                        sums[c] += (pixel >> (8 * c)) & 0xFF;
                }
            }
            Gdiplus::ARGB pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<Gdiplus::ARGB>((sums[c] + kGrid * kGrid / 2) / (kGrid * kGrid)) << (8 * c);
            sized[static_cast<size_t>(y) * width + x] = pixel;
        }
    }
    auto picture = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
    Gdiplus::Rect target(0, 0, width, height);
    data.Width = static_cast<UINT>(width);
    data.Height = static_cast<UINT>(height);
    data.Stride = width * 4;
    data.Scan0 = sized.data();
    picture->LockBits(&target, Gdiplus::ImageLockModeWrite | Gdiplus::ImageLockModeUserInputBuf,
                      PixelFormat32bppPARGB, &data);
    picture->UnlockBits(&data);
    return picture;
}

BitmapPtr PictureOfTheScale(UINT id, UINT artScale)
{
    return SizedForTheScale(LoadPngResource(id, artScale), artScale);
}

BitmapPtr NormalLookOfTheScale(UINT id, UINT artScale)
{
    const BitmapPtr strip = LoadPngResource(id, artScale);
    return SizedForTheScale(std::move(SplitStateStrip(strip.get())[0]), artScale);
}

// `over` drawn on the opaque `under` by its alpha.
DWORD Blend(Gdiplus::ARGB under, Gdiplus::ARGB over)
{
    const DWORD alpha = over >> 24;
    DWORD blended = 0;
    for (int shift : {0, 8, 16}) {
        const DWORD mixed = ((over >> shift) & 0xFF) * alpha + ((under >> shift) & 0xFF) * (0xFF - alpha);
        const DWORD channel = (mixed + 127) / 0xFF;
        blended |= channel << shift;
    }
    return blended;
}

// How far what a frame shows is from what was expected: the mean and the
// largest difference of a colour channel over the pixels compared.
struct Distance {
    long long sum = 0;
    long long channels = 0;
    int worst = 0;
    int opaque = 0;
    int compared = 0;

    void Add(DWORD shown, DWORD expected)
    {
        for (int shift : {0, 8, 16}) {
            const int difference =
                std::abs(static_cast<int>((shown >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF));
            sum += difference;
            worst = std::max(worst, difference);
            ++channels;
        }
    }
    double Mean() const { return channels ? static_cast<double>(sum) / channels : 0.0; }
};

// Every opaque pixel of `piece` against the paint at (x, y). Rows from
// `skipTop` to `skipBottom` of the piece are left out (what is drawn over it).
void Measure(Distance& distance, const FramePaint& paint, const FramePixels& piece, int x, int y, int skipTop = 0,
             int skipBottom = 0)
{
    for (int row = 0; row < piece.height; ++row) {
        if (row >= skipTop && row < skipBottom)
            continue;
        for (int column = 0; column < piece.width; ++column) {
            const Gdiplus::ARGB pixel = piece.pixels[static_cast<size_t>(row) * piece.width + column];
            ++distance.compared;
            if (pixel >> 24 != 0xFF)
                continue;
            ++distance.opaque;
            distance.Add(paint.pixels[static_cast<size_t>(y + row) * paint.width + x + column], pixel);
        }
    }
}

// The frame measured against the pictures of one drawing: the title bar
// (but for the rows of the icon, caption and buttons), the edges, and each
// button's normal look over the title bar, blended by its alpha.
Distance FrameAgainstDrawing(const FramePaint& paint, const CFramePainter& painter, UINT artScale)
{
    const FrameMetrics frame = painter.Metrics();
    const int w = paint.width;
    const int h = paint.height;
    Distance distance;
    const BitmapPtr title = PictureOfTheScale(IDB_GAME_TITLE_BAR, artScale);
    const BitmapPtr left = PictureOfTheScale(IDB_GAME_LEFT_EDGE, artScale);
    const BitmapPtr right = PictureOfTheScale(IDB_GAME_RIGHT_EDGE, artScale);
    const BitmapPtr bottom = PictureOfTheScale(IDB_GAME_BOTTOM_EDGE, artScale);
    FramePixels piece;
    EXPECT_TRUE(BuildTitleBarPixels(title.get(), w, piece));
    EXPECT_EQ(piece.height, frame.titleHeight);
    Measure(distance, paint, piece, 0, 0, painter.m_rcClose.top, painter.m_rcClose.bottom);
    EXPECT_TRUE(BuildSideEdgePixels(left.get(), h - frame.titleHeight, piece));
    EXPECT_EQ(piece.width, frame.leftWidth);
    Measure(distance, paint, piece, 0, frame.titleHeight);
    EXPECT_TRUE(BuildSideEdgePixels(right.get(), h - frame.titleHeight, piece));
    EXPECT_EQ(piece.width, frame.rightWidth);
    Measure(distance, paint, piece, w - piece.width, frame.titleHeight);
    EXPECT_TRUE(BuildBottomEdgePixels(bottom.get(), w - frame.leftWidth - frame.rightWidth, piece));
    EXPECT_EQ(piece.height, frame.bottomHeight);
    Measure(distance, paint, piece, frame.leftWidth, h - piece.height);

    EXPECT_TRUE(BuildTitleBarPixels(title.get(), w, piece));
    struct ButtonCase {
        UINT strip;
        RECT CFramePainter::*rect;
    };
    const ButtonCase buttons[] = {{IDB_GAME_CLOSE, &CFramePainter::m_rcClose},
                                  {IDB_GAME_MINIMIZE, &CFramePainter::m_rcMinimize},
                                  {IDB_GAME_SETTINGS, &CFramePainter::m_rcSettings},
                                  {IDB_GAME_HIDE, &CFramePainter::m_rcHide}};
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.strip);
        const BitmapPtr look = NormalLookOfTheScale(c.strip, artScale);
        const RECT& rect = painter.*(c.rect);
        EXPECT_EQ(WidthOf(rect), static_cast<int>(look->GetWidth()));
        EXPECT_EQ(HeightOf(rect), static_cast<int>(look->GetHeight()));
        int drawn = 0;
        for (int y = 0; y < std::min(HeightOf(rect), static_cast<int>(look->GetHeight())); ++y) {
            for (int x = 0; x < std::min(WidthOf(rect), static_cast<int>(look->GetWidth())); ++x) {
                const Gdiplus::ARGB pixel = PixelOf(look.get(), x, y);
                drawn += pixel >> 24 != 0;
                const size_t at = static_cast<size_t>(rect.top + y) * w + rect.left + x;
                distance.Add(paint.pixels[at], Blend(piece.pixels[at], pixel));
            }
        }
        EXPECT_GT(drawn, WidthOf(rect) * HeightOf(rect) / 10);
    }
    return distance;
}

TEST_F(GameScaleTest, FrameIsMadeOfThePicturesOfTheScale)
{
    ScopedWorkArea workArea;
    ShowFor(workArea, Scaled(1280), Scaled(680));
    const FramePaint paint = WindowFrame();
    const UINT dpi = ScaleUnderTest();
    if (dpi == 96 || dpi == 192) {
        // The drawing for the scale itself, to the pixel (a rounding apart
        // where a button is blended over the bar).
        const Distance drawing = FrameAgainstDrawing(paint, dlg->Painter(), dpi / 96);
        EXPECT_GT(drawing.opaque * 2, drawing.compared) << "too few opaque pixels";
        EXPECT_LE(drawing.worst, 2) << "mean " << drawing.Mean();
        return;
    }
    // Between them, the 2x drawing fitted: close to its average over each
    // pixel, and closer than the 1x drawing's.
    const Distance fitted = FrameAgainstDrawing(paint, dlg->Painter(), 2);
    const Distance enlarged = FrameAgainstDrawing(paint, dlg->Painter(), 1);
    SCOPED_TRACE(::testing::Message() << "mean difference from the 2x drawing " << fitted.Mean()
                                      << ", from the 1x drawing " << enlarged.Mean());
    EXPECT_GT(fitted.opaque * 2, fitted.compared) << "too few opaque pixels";
    EXPECT_LT(fitted.Mean(), 1.0);
    EXPECT_LT(fitted.Mean(), enlarged.Mean());
}

// The scale the tests move the window to and back from.
UINT OtherScale() { return ScaleUnderTest() == 192 ? 96 : 192; }

SIZE IconSizeOf(HWND hWnd, WPARAM which)
{
    return IconSize(reinterpret_cast<HICON>(::SendMessageW(hWnd, WM_GETICON, which, 0)));
}

TEST_F(GameScaleTest, MovingToAnotherScaleAndBackGivesTheFrameOfAWindowCreatedThere)
{
    ScopedWorkArea workArea;
    ShowFor(workArea, Scaled(1280), Scaled(680));
    const RECT created = WindowRectOf(dlg->m_hWnd);
    const FramePaint createdFrame = WindowFrame();
    const SIZE createdIcon = IconSizeOf(dlg->m_hWnd, ICON_SMALL);
    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dlg->m_browser);
    ASSERT_TRUE(browser);

    const UINT other = OtherScale();
    struct Step {
        UINT dpi;
        RECT suggested;
    };
    // Where a second monitor might put it, scaled as the system does; then
    // back where it was.
    const Step steps[] = {{other,
                           {40, 30, 40 + ::MulDiv(WidthOf(created), static_cast<int>(other), Scaled(96)),
                            30 + ::MulDiv(HeightOf(created), static_cast<int>(other), Scaled(96))}},
                          {ScaleUnderTest(), created}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dpi);
        browser->commands.clear();
        RECT suggested = step.suggested;
        dlg->SendMessage(WM_DPICHANGED, MAKEWPARAM(step.dpi, step.dpi), reinterpret_cast<LPARAM>(&suggested));

        EXPECT_EQ(dlg->Dpi(), step.dpi);
        EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), step.suggested));
        const FrameMetrics frame = dlg->Painter().Metrics();
        EXPECT_EQ(frame.titleHeight, Expected(step.dpi).titleHeight);
        const RECT page = PageAreaOf(step.suggested, frame);
        EXPECT_TRUE(SameRect(PageRectIn(dlg->m_hWnd), page));
        // Shared at 96 DPI, whichever scale the window is at.
        EXPECT_TRUE(WithinAPixel(g_nPageWidth, At96(WidthOf(page), step.dpi)));
        EXPECT_TRUE(WithinAPixel(g_nPageHeight, At96(HeightOf(page), step.dpi)));

        const FramePaint painted = WindowFrame();
        if (step.dpi == ScaleUnderTest()) {
            EXPECT_TRUE(SamePaint(painted, createdFrame));
            const SIZE icon = IconSizeOf(dlg->m_hWnd, ICON_SMALL);
            EXPECT_EQ(icon.cx, createdIcon.cx);
        } else {
            EXPECT_TRUE(SamePaint(painted, FrameOfWindowCreatedAt(step.dpi)));
            EXPECT_EQ(IconSizeOf(dlg->m_hWnd, ICON_SMALL).cx, step.dpi == 96 ? 0 : Expected(step.dpi).smallIcon);
        }

        // The page is zoomed to the new scale, to 100 % as well.
        ASSERT_EQ(browser->commands.size(), 1u);
        EXPECT_EQ(browser->commands[0].id, OLECMDID_OPTICAL_ZOOM);
        EXPECT_EQ(browser->commands[0].input, Expected(step.dpi).pageZoom);
    }
}

TEST_F(GameScaleTest, ASecondWindowStartsFromTheSharedPageAtItsOwnScale)
{
    // The first window, at the default page, moves to a monitor of another
    // scale with the default page of that scale.
    const SizesAtScale& expected = Expected(ScaleUnderTest());
    ScopedWorkArea workArea;
    ShowFor(workArea, 2 * expected.edge + expected.defaultPage.cx + 101,
            expected.titleHeight + expected.edge + expected.defaultPage.cy + 51);
    const RECT created = WindowRectOf(dlg->m_hWnd);
    const UINT other = OtherScale();
    const SizesAtScale& there = Expected(other);
    RECT suggested{created.left, created.top, created.left + 2 * there.edge + there.defaultPage.cx,
                   created.top + there.titleHeight + there.edge + there.defaultPage.cy};
    dlg->SendMessage(WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    ASSERT_EQ(dlg->Dpi(), other);

    // A second window opened at this scale starts from the shared page at
    // its own scale: the default, which a re-fit leaves as it is.
    TestGameDlg second;
    second.SetHost(&mainWnd);
    ASSERT_TRUE(second.Create(IDD_GAME_DIALOG, &mainWnd));
    EXPECT_EQ(second.Dpi(), ScaleUnderTest());
    second.ArrangeWindow();
    EXPECT_TRUE(SameRect(WindowRectOf(second.m_hWnd), created));
    EXPECT_FALSE(second.FitToWorkArea());
    ::DestroyWindow(second.m_hWnd);
}

TEST_F(GameScaleTest, MinimisedWindowComesBackAtTheNewScale)
{
    ScopedWorkArea workArea;
    ShowFor(workArea, Scaled(1280), Scaled(680));
    dlg->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));

    const UINT other = OtherScale();
    const RECT suggested{20, 10, 20 + At(1100, other), 10 + At(600, other)};
    RECT sent = suggested;
    dlg->SendMessage(WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&sent));
    dlg->ShowWindow(SW_RESTORE);

    EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), suggested));
    EXPECT_TRUE(SameRect(PageRectIn(dlg->m_hWnd), PageAreaOf(suggested, dlg->Painter().Metrics())));
    EXPECT_TRUE(SamePaint(WindowFrame(), FrameOfWindowCreatedAt(other)));
}

TEST_F(GameScaleTest, DisplayChangeTakesTheWindowsScaleWhenItChanged)
{
    ScopedWorkArea workArea;
    ShowFor(workArea, Scaled(1280), Scaled(680));
    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dlg->m_browser);
    ASSERT_TRUE(browser);

    // Nothing changed: nothing happens.
    const RECT before = WindowRectOf(dlg->m_hWnd);
    dlg->SendMessage(WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), before));
    EXPECT_TRUE(browser->commands.empty());

    // Left at another scale by a message the window's monitor does not bear
    // out (as a remote session leaves it), it takes the monitor's again.
    const UINT other = OtherScale();
    RECT away{0, 0, At(1000, other), At(500, other)};
    dlg->SendMessage(WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&away));
    ASSERT_EQ(dlg->Dpi(), other);
    browser->commands.clear();
    dlg->SendMessage(WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));

    // Scaled as the system scales a window it moves between monitors.
    EXPECT_EQ(dlg->Dpi(), ScaleUnderTest());
    // (1000 x 500 at 96 DPI, a whole number of pixels at every scale.)
    const RECT back{0, 0, Scaled(1000), Scaled(500)};
    EXPECT_TRUE(SameRect(WindowRectOf(dlg->m_hWnd), back));
    EXPECT_TRUE(SameRect(PageRectIn(dlg->m_hWnd), PageAreaOf(back, dlg->Painter().Metrics())));
    EXPECT_TRUE(SamePaint(WindowFrame(), FrameOfWindowCreatedAt(ScaleUnderTest())));
    ASSERT_EQ(browser->commands.size(), 1u);
    EXPECT_EQ(browser->commands[0].input, Expected(ScaleUnderTest()).pageZoom);
}

}  // namespace
