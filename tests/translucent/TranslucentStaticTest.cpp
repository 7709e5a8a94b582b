// The label: it renders on every request, shows only the image it is given
// (with its text from the top-left corner) and never releases that image.
#include "TranslucentTesting.h"

namespace {

using TranslucentStaticTest = GdiplusTest;

TEST_F(TranslucentStaticTest, EveryUpdateRendersAndTheImageFollowsSetImage)
{
    // The test owns both images and deletes them at its end, while the background passes to the
    // dialog, which holds it in a unique_ptr.
    Gdiplus::Bitmap* first = SolidBitmap(30, 20, 0xFFFF8000);
    Gdiplus::Bitmap* second = SolidBitmap(30, 20, 0xFF0080FF);
    {
        TestTranslucentDialog dlg(SolidBitmap(120, 80, 0xFF000000));
        // Has to be assigned before Create(), since the dialog calls it from OnInitControls().
        dlg.setUpControls = [&](TestTranslucentDialog& d) {
            d.label.SetImage(first);
            d.label.MoveWindow(10, 10, 30, 20);
            d.RegisterTranslucentWnd(&d.label);
        };
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(1u, dlg.Renderer().RenderCount());
        // The label covers x 10 to 39 and y 10 to 29, so (20, 20) lies inside it. The colour is
        // opaque, so premultiplying leaves its value unchanged.
        EXPECT_EQ(0xFFFF8000u, dlg.Pixel(20, 20));

        // Changing the image alone neither renders nor shows it yet.
        dlg.label.SetImage(second);
        EXPECT_EQ(1u, dlg.Renderer().RenderCount());
        dlg.label.UpdateState();
        EXPECT_EQ(2u, dlg.Renderer().RenderCount());
        EXPECT_EQ(0xFF0080FFu, dlg.Pixel(20, 20));
        dlg.label.UpdateState();
        dlg.label.UpdateState();
        // One render from Create() and one for each of the three UpdateState() calls, though the
        // last two had nothing new to show.
        EXPECT_EQ(4u, dlg.Renderer().RenderCount());

        // Enabling and disabling render once each and change nothing in the look.
        dlg.label.EnableWindow(FALSE);
        EXPECT_EQ(5u, dlg.Renderer().RenderCount());
        EXPECT_EQ(0xFF0080FFu, dlg.Pixel(20, 20));
        dlg.label.EnableWindow(TRUE);
        EXPECT_EQ(6u, dlg.Renderer().RenderCount());
        EXPECT_EQ(0xFF0080FFu, dlg.Pixel(20, 20));
        dlg.DestroyWindow();
    }
    delete first;
    delete second;
}

TEST_F(TranslucentStaticTest, WithoutAnImageDrawsNothingNotEvenItsText)
{
    TestTranslucentDialog dlg(SolidBitmap(160, 80, 0xFFFFFFFF));
    dlg.setUpControls = [](TestTranslucentDialog& d) {
        d.textLabel.MoveWindow(10, 10, 80, 40);
        d.RegisterTranslucentWnd(&d.textLabel);  // its text is "Note"
    };
    ASSERT_TRUE(dlg.Create());
    // Scans exactly the label's 80 by 40 rectangle. The assertion stops at the first changed pixel
    // instead of reporting up to 3200.
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 90; ++x)
            ASSERT_EQ(0xFFFFFFFFu, dlg.Pixel(x, y)) << x << "," << y;
}

bool IsRed(DWORD pixel)
{
    // The margins let blended glyph edges count as well as pure red: 0xFFE04040 passes, while
    // white fails on its green and blue of 0xFF.
    return ((pixel >> 16) & 0xFF) > 0xA0 && ((pixel >> 8) & 0xFF) < 0x80 && (pixel & 0xFF) < 0x80;
}

TEST_F(TranslucentStaticTest, DrawsItsTextInRedFromTheTopLeftCorner)
{
    Gdiplus::Bitmap* image = SolidBitmap(120, 60, 0xFFFFFFFF);
    {
        TestTranslucentDialog dlg(SolidBitmap(160, 80, 0xFFFFFFFF));
        dlg.setUpControls = [&](TestTranslucentDialog& d) {
            d.textLabel.SetImage(image);
            d.textLabel.MoveWindow(10, 10, 120, 60);
            d.RegisterTranslucentWnd(&d.textLabel);
        };
        ASSERT_TRUE(dlg.Create());
        ASSERT_NE(nullptr, dlg.textLabel.m_pFont.get());

        int redTopLeft = 0, redElsewhere = 0;
        for (int y = 10; y < 70; ++y)
            for (int x = 10; x < 130; ++x) {
                if (!IsRed(dlg.Pixel(x, y)))
                    continue;
                // The label is 120 by 60 at (10, 10), so this is its upper left quarter. Centred
                // or right-aligned text would leave red outside it.
                if (x < 70 && y < 40)
                    ++redTopLeft;
                else
                    ++redElsewhere;
            }
        EXPECT_GT(redTopLeft, 10);
        EXPECT_EQ(0, redElsewhere);
        dlg.DestroyWindow();
    }
    delete image;
}

TEST_F(TranslucentStaticTest, DeletingTheLabelLeavesItsImageToItsOwner)
{
    int deleted = 0;
    auto* image = new TrackedBitmap(30, 20, &deleted);
    {
        TestTranslucentDialog dlg(SolidBitmap(120, 80, 0xFF000000));
        dlg.setUpControls = [&](TestTranslucentDialog& d) {
            // The label keeps its position from the template, because only the ownership of the
            // image matters here.
            d.label.SetImage(image);
            d.RegisterTranslucentWnd(&d.label);
        };
        ASSERT_TRUE(dlg.Create());
        // Both possible ends are passed before the count is read: the window's here and the label
        // object's at the closing brace.
        dlg.DestroyWindow();
    }
    EXPECT_EQ(0, deleted);
    EXPECT_EQ(30u, image->GetWidth());
    delete image;
    // Shows that the counter does work, so the zero above means that nobody had deleted the image.
    EXPECT_EQ(1, deleted);
}

}  // namespace
