// Painting the frame onto a memory surface laid out like the window: title
// bar slices, caption box, buttons, edges with their corners, the bottom
// edge's copies, and nothing over the page or while minimised.
#include "GameTesting.h"

#include "product/SkinImages.h"

#include <vector>

namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

constexpr uint32_t kUntouched = 0x123456;
constexpr int kHeight = 689;

uint32_t Rgb(Gdiplus::ARGB argb) { return argb & 0xFFFFFF; }

struct ButtonPlace {
    UINT strip;
    int x;
    RECT CFramePainter::*rect;
};

struct WidthCase {
    int width;
    int sliceEnd;  // end of the repeated title bar slices
    std::vector<ButtonPlace> buttons;
};

const std::vector<WidthCase>& WidthCases()
{
    static const std::vector<WidthCase> cases = {
        {1450,
         1439,
         {{IDB_GAME_CLOSE, 1416, &CFramePainter::m_rcClose},
          {IDB_GAME_MINIMIZE, 1383, &CFramePainter::m_rcMinimize},
          {IDB_GAME_HIDE, 1350, &CFramePainter::m_rcHide},
          {IDB_GAME_SETTINGS, 1311, &CFramePainter::m_rcSettings}}},
        {1366,
         1354,
         {{IDB_GAME_CLOSE, 1332, &CFramePainter::m_rcClose},
          {IDB_GAME_MINIMIZE, 1299, &CFramePainter::m_rcMinimize},
          {IDB_GAME_HIDE, 1266, &CFramePainter::m_rcHide},
          {IDB_GAME_SETTINGS, 1227, &CFramePainter::m_rcSettings}}},
    };
    return cases;
}

class FramePaintTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        title = LoadPngResource(IDB_GAME_TITLE_BAR);
        left = LoadPngResource(IDB_GAME_LEFT_EDGE);
        right = LoadPngResource(IDB_GAME_RIGHT_EDGE);
        bottom = LoadPngResource(IDB_GAME_BOTTOM_EDGE);
        ASSERT_EQ(title->GetWidth(), 58u);
        ASSERT_EQ(left->GetHeight(), 40u);
        ASSERT_EQ(right->GetHeight(), 39u);
        ASSERT_EQ(bottom->GetWidth(), 48u);
    }

    void PaintAtWidth(Surface& surface, int width)
    {
        dlg->MoveWindow(0, 0, width, kHeight, FALSE);
        surface.Fill(kUntouched);
        dlg->PaintFrame(surface.dc());
    }

    // The title bar's own pixel at (x, y), from the skin's 58-wide source.
    uint32_t TitleAt(const WidthCase& c, int x, int y) const
    {
        const int rightCap = c.width - 20;
        const int column = x >= 19 && x < c.sliceEnd ? 19 + (x - 19) % 5 : x >= rightCap ? 38 + x - rightCap : x;
        return Rgb(PixelOf(title.get(), column, y));
    }

    BitmapPtr title, left, right, bottom;
};

TEST_F(FramePaintTest, TitleBarButtonsAndEdgesLandWhereTheyBelong)
{
    for (const WidthCase& c : WidthCases()) {
        SCOPED_TRACE(c.width);
        Surface surface(c.width, kHeight);
        PaintAtWidth(surface, c.width);
        const int w = c.width;

        EXPECT_EQ(dlg->Painter().m_nTitleHeight, 24);
        const RECT bar{0, 0, w, 24};
        EXPECT_TRUE(::EqualRect(&dlg->Painter().m_rcTitleBar, &bar));

        // Rows clear of caption, icon and buttons show the bar alone.
        for (int y : {0, 1, 2, 3, 22, 23})
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(surface.At(x, y), TitleAt(c, x, y)) << "title bar x " << x << " y " << y;

        for (const ButtonPlace& button : c.buttons) {
            SCOPED_TRACE(button.strip);
            const RECT& recorded = dlg->Painter().*(button.rect);
            const RECT expected{button.x, 4, button.x + 29, 22};
            EXPECT_TRUE(::EqualRect(&recorded, &expected))
                << recorded.left << "," << recorded.top << " " << recorded.right << "," << recorded.bottom;
            BitmapPtr strip(LoadPngResource(button.strip));
            const BitmapPtr normal = std::move(SplitStateStrip(strip.get())[0]);
            for (int y = 0; y < 18; ++y) {
                for (int x = 0; x < 29; ++x) {
                    const Gdiplus::ARGB pixel = PixelOf(normal.get(), x, y);
                    const uint32_t painted = surface.At(button.x + x, 4 + y);
                    if (pixel >> 24 == 0xFF) {
                        ASSERT_EQ(painted, Rgb(pixel)) << "button pixel " << x << "," << y;
                    } else if (pixel >> 24 == 0) {
                        ASSERT_EQ(painted, TitleAt(c, button.x + x, 4 + y)) << "around the button " << x << "," << y;
                    }
                }
            }
        }

        // The side edges run from under the bar to the bottom and end in the
        // corner rows; the bottom edge is whole copies between them.
        const int leftCap = 675;
        const int rightCap = 676;
        for (int y = 24; y < kHeight; ++y) {
            for (int x = 0; x < 5; ++x) {
                const int leftRow = y >= leftCap ? 26 + y - leftCap : (y - 24) % 4;
                const int rightRow = y >= rightCap ? 26 + y - rightCap : (y - 24) % 3;
                ASSERT_EQ(surface.At(x, y), Rgb(PixelOf(left.get(), x, leftRow))) << "left edge y " << y;
                ASSERT_EQ(surface.At(w - 5 + x, y), Rgb(PixelOf(right.get(), x, rightRow))) << "right edge y " << y;
            }
        }
        for (int y = 684; y < kHeight; ++y)
            for (int x = 5; x < w - 5; ++x)
                ASSERT_EQ(surface.At(x, y), Rgb(PixelOf(bottom.get(), (x - 5) % 48, y - 684))) << "bottom x " << x;

        for (int y = 24; y < 684; ++y)
            for (int x = 5; x < w - 5; ++x)
                ASSERT_EQ(surface.At(x, y), kUntouched) << "page area " << x << "," << y;
    }
}

TEST_F(FramePaintTest, CaptionStaysInsideItsBox)
{
    const WidthCase& c = WidthCases()[0];
    Surface surface(c.width, kHeight);
    const auto changedInBox = [&] {
        int changed = 0;
        for (int y = 5; y < 20; ++y)
            for (int x = 25; x < 325; ++x)
                changed += surface.At(x, y) != TitleAt(c, x, y);
        return changed;
    };

    dlg->m_strTitle.clear();
    PaintAtWidth(surface, c.width);
    EXPECT_EQ(changedInBox(), 0);

    dlg->m_strTitle = L"Qelmarch";
    PaintAtWidth(surface, c.width);
    EXPECT_GT(changedInBox(), 20);

    // Far too long for one line: it wraps inside the box and is cut there.
    dlg->m_strTitle = std::wstring(120, L'W') + L" \u5947\u8FF9 " + std::wstring(120, L'M');
    PaintAtWidth(surface, c.width);
    EXPECT_GT(changedInBox(), 20);
    for (int y = 4; y < 22; ++y) {
        for (int x = 325; x < 1311; ++x)
            ASSERT_EQ(surface.At(x, y), TitleAt(c, x, y)) << "right of the box " << x << "," << y;
        if (y >= 20) {
            for (int x = 21; x < 325; ++x)
                ASSERT_EQ(surface.At(x, y), TitleAt(c, x, y)) << "under the box " << x << "," << y;
        }
    }

    // The icon sits left of the caption.
    int iconPixels = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = 5; x < 21; ++x)
            iconPixels += surface.At(x, y) != TitleAt(c, x, y);
    EXPECT_GT(iconPixels, 20);
}

TEST_F(FramePaintTest, MinimisedWindowPaintsNothingUntilRestored)
{
    ShowArranged();
    dlg->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));
    Surface surface(1450, kHeight);
    surface.Fill(kUntouched);
    dlg->PaintFrame(surface.dc());
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < 1450; x += 3)
            ASSERT_EQ(surface.At(x, y), kUntouched) << x << "," << y;

    dlg->ShowWindow(SW_RESTORE);
    dlg->PaintFrame(surface.dc());
    EXPECT_EQ(surface.At(0, 0), Rgb(PixelOf(title.get(), 0, 0)));
    EXPECT_EQ(surface.At(700, 688), Rgb(PixelOf(bottom.get(), (700 - 5) % 48, 4)));
}

TEST_F(FramePaintTest, EachButtonDrawsTheLookItIsAskedFor)
{
    struct Case {
        CFramePainter::Button button;
        UINT strip;
        int x;
        RECT CFramePainter::*rect;
    };
    const Case cases[] = {{CFramePainter::kClose, IDB_GAME_CLOSE, 1416, &CFramePainter::m_rcClose},
                          {CFramePainter::kMinimize, IDB_GAME_MINIMIZE, 1383, &CFramePainter::m_rcMinimize},
                          {CFramePainter::kHide, IDB_GAME_HIDE, 1350, &CFramePainter::m_rcHide},
                          {CFramePainter::kSettings, IDB_GAME_SETTINGS, 1311, &CFramePainter::m_rcSettings}};
    CFramePainter painter(FramePictures::FromResources(), nullptr);
    for (const Case& c : cases) {
        BitmapPtr strip(LoadPngResource(c.strip));
        std::vector<BitmapPtr> looks = SplitStateStrip(strip.get());
        for (int state : {CFramePainter::kNormal, CFramePainter::kHover, CFramePainter::kPressed}) {
            SCOPED_TRACE(::testing::Message() << c.strip << " state " << state);
            Surface surface(1450, 30);
            surface.Fill(kUntouched);
            painter.PaintButton(surface.dc(), 1450, c.button, state);
            const RECT expected{c.x, 4, c.x + 29, 22};
            EXPECT_TRUE(::EqualRect(&(painter.*(c.rect)), &expected));
            int opaque = 0;
            for (int y = 0; y < 18; ++y) {
                for (int x = 0; x < 29; ++x) {
                    const Gdiplus::ARGB pixel = PixelOf(looks[state].get(), x, y);
                    if (pixel >> 24 != 0xFF)
                        continue;
                    ++opaque;
                    ASSERT_EQ(surface.At(c.x + x, 4 + y), Rgb(pixel)) << x << "," << y;
                }
            }
            EXPECT_GT(opaque, 10);
            EXPECT_EQ(surface.At(c.x - 1, 10), kUntouched);
            EXPECT_EQ(surface.At(c.x + 29, 10), kUntouched);
        }
    }
}

}  // namespace
