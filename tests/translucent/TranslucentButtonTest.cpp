// The image button: which state image shows, when it asks for a render, its
// checked state, clicks reaching the dialog, image ownership and its text.
#include "TranslucentTesting.h"
#include "support/MessagePump.h"

namespace {

using TranslucentButtonTest = GdiplusTest;

std::vector<Gdiplus::Bitmap*> FiveImages()
{
    return {SolidBitmap(40, 20, 0xFF000000), SolidBitmap(40, 20, 0xFF111111),
            SolidBitmap(40, 20, 0xFF222222), SolidBitmap(40, 20, 0xFF333333),
            SolidBitmap(40, 20, 0xFF444444)};
}

// What the login window gives its buttons: normal, hover and pressed only.
std::vector<Gdiplus::Bitmap*> StripImages()
{
    return {SolidBitmap(40, 20, 0xFF000000), nullptr, SolidBitmap(40, 20, 0xFF222222),
            SolidBitmap(40, 20, 0xFF333333), nullptr};
}

int ShownEntry(const CTranslucentButton& button)
{
    for (size_t i = 0; i < button.m_stateImages.size(); ++i)
        if (button.m_stateImages[i] && button.m_stateImages[i].get() == button.m_pCurrentImage)
            return static_cast<int>(i);
    return -1;
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

TEST_F(TranslucentButtonTest, PicksTheStateImageAndRendersOnlyOnChange)
{
    struct Row {
        bool hover, pressed, disabled, checked;
        int full;     // entry shown with all five images
        int partial;  // entry shown with normal, hover and pressed only
    };
    const Row rows[] = {
        {true, true, false, false, 3, 3},  {true, true, true, true, 3, 3},
        {true, false, true, true, 2, 2},   {false, true, true, false, 1, 0},
        {false, false, true, true, 1, 0},  {false, false, false, true, 4, 0},
        {false, true, false, false, 0, 0}, {false, false, false, false, 0, 0},
        {false, false, false, false, 0, 0},
    };

    TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFF000080));
    dlg.setUpControls = [](TestTranslucentDialog& d) {
        d.Place(d.buttonA, 10, 10, FiveImages());
        // Never registered: it still keeps its choice, with nobody to tell.
        d.buttonB.SetStateImages(Owned(StripImages()));
    };
    ASSERT_TRUE(dlg.Create());

    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "hover " << row.hover << " pressed " << row.pressed
                                        << " disabled " << row.disabled << " checked "
                                        << row.checked);
        const Gdiplus::Bitmap* shownBefore = dlg.buttonA.m_pCurrentImage;
        const unsigned rendersBefore = dlg.Renderer().RenderCount();
        for (CTranslucentButton* button : {&dlg.buttonA, &dlg.buttonB}) {
            button->m_bHover = row.hover;
            button->m_bPressed = row.pressed;
            button->m_bDisabled = row.disabled;
            button->m_bChecked = row.checked;
            button->UpdateState();
        }
        EXPECT_EQ(row.full, ShownEntry(dlg.buttonA));
        EXPECT_EQ(row.partial, ShownEntry(dlg.buttonB));
        const bool changed = shownBefore != dlg.buttonA.m_pCurrentImage;
        EXPECT_EQ(rendersBefore + (changed ? 1u : 0u), dlg.Renderer().RenderCount());
    }
}

TEST_F(TranslucentButtonTest, HoverPressReleaseAndLeaveWithAClick)
{
    TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFF000080));
    dlg.setUpControls = [](TestTranslucentDialog& d) { d.Place(d.buttonA, 10, 10, StripImages()); };
    ASSERT_TRUE(dlg.Create());
    CTranslucentButton& button = dlg.buttonA;

    struct Step {
        UINT message;
        LPARAM point;
        int entry;
        size_t clicks;
    };
    const Step steps[] = {
        {WM_MOUSEHOVER, At(5, 5), 2, 0}, {WM_LBUTTONDOWN, At(5, 5), 3, 0},
        {WM_LBUTTONUP, At(5, 5), 2, 1},  {WM_MOUSELEAVE, 0, 0, 1},
    };
    unsigned renders = dlg.Renderer().RenderCount();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "message " << std::hex << step.message);
        button.SendMessage(step.message, step.message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                           step.point);
        EXPECT_EQ(step.entry, ShownEntry(button));
        EXPECT_EQ(++renders, dlg.Renderer().RenderCount());
        EXPECT_EQ(step.clicks, dlg.clicked.size());
    }
    EXPECT_EQ(std::vector<int>{IDC_TT_BUTTON_A}, dlg.clicked);
}

TEST_F(TranslucentButtonTest, ReleaseOutsideDropsHoverAndDoesNotClick)
{
    TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFF000080));
    dlg.setUpControls = [](TestTranslucentDialog& d) {
        d.Place(d.buttonA, 10, 10, StripImages());
        d.Place(d.checkbox, 10, 40, FiveImages());
    };
    ASSERT_TRUE(dlg.Create());

    for (CTranslucentButton* button : {&dlg.buttonA, &dlg.checkbox}) {
        const bool checkedBefore = button == &dlg.checkbox;
        button->m_bChecked = checkedBefore;
        button->SendMessage(WM_MOUSEHOVER);
        button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
        button->SendMessage(WM_LBUTTONUP, 0, At(-5, 30));
        EXPECT_FALSE(button->m_bHover);
        EXPECT_FALSE(button->m_bPressed);
        EXPECT_EQ(checkedBefore, button->m_bChecked);
        EXPECT_EQ(checkedBefore ? 4 : 0, ShownEntry(*button));
    }
    EXPECT_TRUE(dlg.clicked.empty());
}

TEST_F(TranslucentButtonTest, CheckBoxAndRadioStylesToggleOnEveryClickInside)
{
    TestTranslucentDialog dlg(SolidBitmap(240, 100, 0xFF000080));
    dlg.setUpControls = [](TestTranslucentDialog& d) {
        d.Place(d.buttonA, 0, 0, FiveImages());
        d.Place(d.checkbox, 50, 0, FiveImages());
        d.Place(d.radio1, 100, 0, FiveImages());
        d.Place(d.radio2, 150, 0, FiveImages());
        d.Place(d.leftCheckbox, 0, 50, FiveImages());
    };
    ASSERT_TRUE(dlg.Create());

    struct Case {
        const char* name;
        CTranslucentButton* button;
        bool toggles;
    };
    const Case cases[] = {
        {"push button", &dlg.buttonA, false},
        {"auto check box", &dlg.checkbox, true},
        {"auto radio button", &dlg.radio1, true},
        {"check box with left text", &dlg.leftCheckbox, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int click = 1; click <= 3; ++click) {
            c.button->SendMessage(WM_MOUSEHOVER);
            c.button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(3, 3));
            c.button->SendMessage(WM_LBUTTONUP, 0, At(3, 3));
            const bool checked = c.toggles && click % 2 == 1;
            EXPECT_EQ(checked, c.button->m_bChecked) << "click " << click;
            // The checked image shows only once the pointer has left.
            EXPECT_EQ(2, ShownEntry(*c.button));
            c.button->SendMessage(WM_MOUSELEAVE);
            EXPECT_EQ(checked ? 4 : 0, ShownEntry(*c.button));
        }
    }
    // Other buttons of the radio group keep their own state.
    EXPECT_FALSE(dlg.radio2.m_bChecked);
    EXPECT_EQ((std::vector<int>{IDC_TT_BUTTON_A, IDC_TT_BUTTON_A, IDC_TT_BUTTON_A, IDC_TT_CHECKBOX,
                                IDC_TT_CHECKBOX, IDC_TT_CHECKBOX, IDC_TT_RADIO_1, IDC_TT_RADIO_1,
                                IDC_TT_RADIO_1, IDC_TT_LEFT_CHECKBOX, IDC_TT_LEFT_CHECKBOX,
                                IDC_TT_LEFT_CHECKBOX}),
              dlg.clicked);
}

TEST_F(TranslucentButtonTest, EnableMessagesRenderOnlyWhenTheStateChanges)
{
    TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFF000080));
    dlg.setUpControls = [](TestTranslucentDialog& d) { d.Place(d.buttonA, 10, 10, FiveImages()); };
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.disabledButton.m_bDisabled);  // from the template's style
    EXPECT_FALSE(dlg.buttonA.m_bDisabled);

    struct Step {
        const char* name;
        std::function<void()> act;
        bool disabled;
        bool renders;
    };
    CTranslucentButton& button = dlg.buttonA;
    const Step steps[] = {
        {"disable", [&] { button.EnableWindow(FALSE); }, true, true},
        {"disable again", [&] { button.SendMessage(WM_ENABLE, FALSE); }, true, false},
        {"anything but TRUE", [&] { button.SendMessage(WM_ENABLE, 2); }, true, false},
        {"enable", [&] { button.EnableWindow(TRUE); }, false, true},
        {"enable again", [&] { button.SendMessage(WM_ENABLE, TRUE); }, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const unsigned before = dlg.Renderer().RenderCount();
        step.act();
        EXPECT_EQ(step.disabled, button.m_bDisabled);
        EXPECT_EQ(step.disabled ? 1 : 0, ShownEntry(button));
        EXPECT_EQ(before + (step.renders ? 1u : 0u), dlg.Renderer().RenderCount());
    }
}

TEST_F(TranslucentButtonTest, OwnsItsImagesAndTakesTheNormalImageSize)
{
    int deleted = 0;
    {
        TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFF000080));
        ASSERT_TRUE(dlg.Create());
        CTranslucentButton& button = dlg.buttonA;

        button.SetStateImages(Owned({new TrackedBitmap(33, 17, &deleted), nullptr,
                                     new TrackedBitmap(33, 17, &deleted)}));
        RECT rc{};
        ::GetWindowRect(button.m_hWnd, &rc);
        EXPECT_EQ(33, rc.right - rc.left);
        EXPECT_EQ(17, rc.bottom - rc.top);
        EXPECT_EQ(0, ShownEntry(button));
        EXPECT_EQ(1u, dlg.Renderer().RenderCount());  // setting images does not render

        // New images replace and release the old ones.
        button.SetStateImages(Owned({new TrackedBitmap(21, 9, &deleted)}));
        EXPECT_EQ(2, deleted);
        ::GetWindowRect(button.m_hWnd, &rc);
        EXPECT_EQ(21, rc.right - rc.left);
        dlg.DestroyWindow();
    }
    EXPECT_EQ(3, deleted);
}

int CountPixels(const TestTranslucentDialog& dlg, RECT area, bool (*match)(DWORD))
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += match(dlg.Pixel(x, y)) ? 1 : 0;
    return count;
}

bool IsDark(DWORD pixel)
{
    return (pixel & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && ((pixel >> 16) & 0xFF) < 0x80;
}

TEST_F(TranslucentButtonTest, DrawsItsTextCentredInBlackOverTheImage)
{
    TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFFFFFFFF));
    dlg.setUpControls = [](TestTranslucentDialog& d) {
        d.Place(d.buttonB, 20, 20, {SolidBitmap(80, 40, 0xFFFFFFFF)});  // text "Go"
        d.Place(d.buttonA, 20, 60, {SolidBitmap(80, 30, 0xFFFFFFFF)});  // no text
    };
    ASSERT_TRUE(dlg.Create());
    ASSERT_NE(nullptr, dlg.buttonB.m_pFont.get());

    EXPECT_GT(CountPixels(dlg, RECT{20, 20, 100, 60}, IsDark), 10);
    // Centred: nothing in the outer columns of the rectangle.
    EXPECT_EQ(0, CountPixels(dlg, RECT{20, 20, 40, 60}, IsDark));
    EXPECT_EQ(0, CountPixels(dlg, RECT{80, 20, 100, 60}, IsDark));
    EXPECT_EQ(0, CountPixels(dlg, RECT{20, 60, 100, 90}, IsDark));
}

// Rows of rc that hold any dark pixel: how tall the text is drawn.
int DarkRows(TestTranslucentDialog& dlg, const RECT& rc)
{
    int rows = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        rows += CountPixels(dlg, RECT{rc.left, y, rc.right, y + 1}, IsDark) > 0 ? 1 : 0;
    return rows;
}

TEST_F(TranslucentButtonTest, TextIsDrawnInTheFontOfTheDpiItWasLastLaidOutFor)
{
    // The font is made only when text is first drawn, for the last DPI given.
    int rows[2] = {};
    const UINT dpis[2] = {96, 192};
    for (int i = 0; i < 2; ++i) {
        TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFFFFFFFF));
        dlg.setUpControls = [&](TestTranslucentDialog& d) {
            d.Place(d.buttonB, 20, 10, {SolidBitmap(160, 80, 0xFFFFFFFF)});  // text "Go"
            d.buttonB.SetFontForDpi(144);
            d.buttonB.SetFontForDpi(dpis[i]);
        };
        ASSERT_TRUE(dlg.Create());
        rows[i] = DarkRows(dlg, RECT{20, 10, 180, 90});
    }
    EXPECT_GT(rows[0], 5);
    // Twice the DPI, about twice as tall; the 144 given first does not count.
    EXPECT_GT(rows[1], rows[0] * 17 / 10) << rows[0] << " rows at 96 DPI, " << rows[1] << " at 192";
    EXPECT_LT(rows[1], rows[0] * 23 / 10) << rows[0] << " rows at 96 DPI, " << rows[1] << " at 192";
}

TEST_F(TranslucentButtonTest, RealPointerMovesShowHoverUntilThePointerLeaves)
{
    TestTranslucentDialog dlg(SolidBitmap(200, 100, 0xFF000080));
    dlg.setUpControls = [](TestTranslucentDialog& d) { d.Place(d.buttonA, 10, 10, StripImages()); };
    ASSERT_TRUE(dlg.Create());
    dlg.MoveWindow(300, 300, 200, 100);
    dlg.ShowWindow(SW_SHOW);
    PumpFor(200);

    ::SetCursorPos(320, 320);
    EXPECT_TRUE(PumpUntil([&] { return dlg.buttonA.m_bHover; }, 3000));
    EXPECT_TRUE(dlg.buttonA.m_bTracking);
    EXPECT_EQ(2, ShownEntry(dlg.buttonA));

    ::SetCursorPos(400, 380);
    EXPECT_TRUE(PumpUntil([&] { return !dlg.buttonA.m_bHover; }, 3000));
    EXPECT_FALSE(dlg.buttonA.m_bTracking);
    EXPECT_EQ(0, ShownEntry(dlg.buttonA));
}

}  // namespace
