// The renderer on its own, without a window: what it draws, what it draws
// again, and that a render is always what composing everything anew gives.
#include "translucent/LayeredRenderer.h"
#include "pictures/DibSection.h"
#include "TranslucentTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

bool Same(const RECT& a, const RECT& b) { return ::EqualRect(&a, &b) != FALSE; }

// A layer that fills its rectangle with one colour and counts its draws.
class SolidLayer : public IRenderLayer {
public:
    SolidLayer(RECT rc, Gdiplus::ARGB colour) : rect(rc), brush(Gdiplus::Color(colour)) {}

    RECT LayerRect() const override { return shown ? rect : RECT{}; }
    void Render(Gdiplus::Graphics& graphics) override
    {
        ++draws;
        graphics.FillRectangle(&brush, static_cast<INT>(rect.left), static_cast<INT>(rect.top),
                               static_cast<INT>(rect.right - rect.left), static_cast<INT>(rect.bottom - rect.top));
    }

    RECT rect;
    bool shown = true;
    int draws = 0;
    Gdiplus::SolidBrush brush;
};

class LayeredRendererTest : public GdiplusTest {
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        background.reset(SolidBitmap(120, 80, 0xFF204060));
        renderer = std::make_unique<CLayeredRenderer>();
        renderer->SetBackground(background.get());
        renderer->AddLayer(&lower);
        renderer->AddLayer(&upper);
    }
    void TearDown() override
    {
        renderer.reset();
        background.reset();
        GdiplusTest::TearDown();
    }

    ::testing::AssertionResult KeptIsAWholeRender()
    {
        if (renderer->Pixels() == renderer->ComposeWhole())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the kept surface differs from a whole render";
    }

    std::unique_ptr<Gdiplus::Bitmap> background;
    SolidLayer lower{RECT{10, 10, 50, 40}, 0x80FF0000};
    SolidLayer upper{RECT{40, 20, 70, 50}, 0x8000FF00};
    std::unique_ptr<CLayeredRenderer> renderer;
};

TEST_F(LayeredRendererTest, TheFirstComposeIsWholeAndThenNothingIsLeftToDraw)
{
    EXPECT_TRUE(renderer->HasChanges());
    const RECT rc = renderer->Compose();
    EXPECT_TRUE(Same(rc, RECT{0, 0, 120, 80}));
    EXPECT_TRUE(KeptIsAWholeRender());
    EXPECT_FALSE(renderer->HasChanges());
    const RECT none = renderer->Compose();
    EXPECT_TRUE(::IsRectEmpty(&none));
}

TEST_F(LayeredRendererTest, ALayerIsDrawnAgainWholeWithEveryLayerItTouches)
{
    renderer->Compose();
    lower.draws = upper.draws = 0;
    lower.brush.SetColor(Gdiplus::Color(0x800000FF));
    renderer->InvalidateLayer(&lower);
    const RECT rc = renderer->Compose();
    // The upper layer overlaps the lower one: both are drawn again, whole.
    EXPECT_TRUE(Same(rc, RECT{10, 10, 70, 50}));
    EXPECT_EQ(1, lower.draws);
    EXPECT_EQ(1, upper.draws);
    EXPECT_TRUE(KeptIsAWholeRender());
}

TEST_F(LayeredRendererTest, LayersThatMovedOrWentAreDrawnAgainWithoutBeingAsked)
{
    renderer->Compose();
    struct Case {
        const char* what;
        std::function<void()> change;
        RECT drawn;
    } cases[] = {
        {"moved", [&] { upper.rect = RECT{80, 50, 110, 70}; }, RECT{10, 10, 110, 70}},
        {"hidden", [&] { upper.shown = false; }, RECT{80, 50, 110, 70}},
        {"shown again", [&] { upper.shown = true; }, RECT{80, 50, 110, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_TRUE(renderer->HasChanges());
        const RECT rc = renderer->Compose();
        EXPECT_TRUE(Same(rc, c.drawn))
            << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
        EXPECT_TRUE(KeptIsAWholeRender());
        EXPECT_FALSE(renderer->HasChanges());
    }
}

TEST_F(LayeredRendererTest, ANewBackgroundOfAnotherSizeIsDrawnWhole)
{
    renderer->Compose();
    std::unique_ptr<Gdiplus::Bitmap> larger(SolidBitmap(240, 160, 0xFF605040));
    renderer->SetBackground(larger.get());
    lower.rect = RECT{20, 20, 100, 80};
    const RECT rc = renderer->Compose();
    EXPECT_TRUE(Same(rc, RECT{0, 0, 240, 160}));
    EXPECT_EQ(240u * 160u, renderer->Pixels().size());
    EXPECT_TRUE(KeptIsAWholeRender());
    renderer->SetBackground(background.get());
}

// The background goes onto the surface straight from its pixels; they must
// be what drawing it onto a cleared surface leaves there, for a straight
// and for a premultiplied picture.
class RendererBackgroundTest : public GdiplusTest {};

TEST_F(RendererBackgroundTest, TheBackgroundLiesOnTheSurfaceAsDrawingItThereWould)
{
    const std::vector<Gdiplus::ARGB>& colours = BlendingColours();
    std::vector<Gdiplus::ARGB> pixels;
    for (Gdiplus::ARGB a : colours)
        for (Gdiplus::ARGB b : colours)
            pixels.push_back((a & 0xFF000000) | (b & 0x00FFFFFF));
    const UINT size = static_cast<UINT>(colours.size());
    for (Gdiplus::PixelFormat format : {PixelFormat32bppARGB, PixelFormat32bppPARGB}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        ImagePtr picture(ImageOfPixels(size, size, pixels, format));
        CLayeredRenderer renderer;
        renderer.SetBackground(picture.get());

        CDibSection drawn(static_cast<int>(size), static_cast<int>(size), true);
        ASSERT_TRUE(drawn.IsValid());
        {
            Gdiplus::Graphics graphics(drawn.DC());
            graphics.DrawImage(picture.get(), 0, 0, static_cast<INT>(size), static_cast<INT>(size));
        }
        ::GdiFlush();
        const std::vector<DWORD> expected(drawn.Pixels(), drawn.Pixels() + drawn.PixelCount());
        EXPECT_EQ(expected, renderer.ComposeWhole());
    }
}

// Under what changed, the background is read again from its picture: every
// row and column of a picture that differs everywhere must come back where it
// was, as composing everything anew puts it.
TEST_F(RendererBackgroundTest, WhatChangedIsPutBackAsComposingAnewWould)
{
    const int width = 60;
    const int height = 40;
    std::vector<Gdiplus::ARGB> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<Gdiplus::ARGB>(((x * 7 + y * 3) % 256) << 24 | (x * 4) << 16 | (y * 6) << 8 |
                                                        ((x + y) * 2)));
    for (Gdiplus::PixelFormat format : {PixelFormat32bppARGB, PixelFormat32bppPARGB}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        ImagePtr picture(ImageOfPixels(width, height, pixels, format));
        SolidLayer layer{RECT{5, 4, 25, 20}, 0x80FF8000};
        CLayeredRenderer renderer;
        renderer.SetBackground(picture.get());
        renderer.AddLayer(&layer);
        renderer.Compose();
        // Only the old and the new place are drawn again: a partial redraw
        // that fell back to drawing everything would look the same.
        const struct {
            RECT to;
            RECT drawn;
        } moves[] = {
            {RECT{30, 15, 55, 38}, RECT{5, 4, 55, 38}},
            {RECT{0, 0, 10, 10}, RECT{0, 0, 55, 38}},
            {RECT{50, 30, 60, 40}, RECT{0, 0, 60, 40}},
        };
        for (const auto& move : moves) {
            layer.rect = move.to;
            const RECT drawn = renderer.Compose();
            EXPECT_TRUE(Same(drawn, move.drawn))
                << drawn.left << "," << drawn.top << "," << drawn.right << "," << drawn.bottom;
            EXPECT_EQ(renderer.ComposeWhole(), renderer.Pixels());
        }
    }
}

}  // namespace
