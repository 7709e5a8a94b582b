// The translucent dialog: placement, frame, companion tracking, composition,
// render requests, drag and the cost of rendering over time.
#include "TranslucentTesting.h"
#include "support/MessagePump.h"
#include "support/OpenHandles.h"
#include "support/PointerGesture.h"

#include <psapi.h>

#include <algorithm>

namespace {

using TranslucentDialogTest = GdiplusTest;

RECT WindowRect(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

RECT WorkArea()
{
    RECT rc{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
}

// The outer size the template's captioned style adds around a client area.
SIZE TemplateFrame()
{
    RECT rc{0, 0, 100, 100};
    ::AdjustWindowRect(&rc, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE);
    return SIZE{rc.right - rc.left - 100, rc.bottom - rc.top - 100};
}

TEST_F(TranslucentDialogTest, TakesTheBackgroundSizeCentredByTheCaptionedOuterSize)
{
    const RECT work = WorkArea();
    const SIZE frame = TemplateFrame();
    // The second background overflows the work area by an odd amount, so the
    // halving has to truncate toward zero to land 50 pixels before the edge.
    const SIZE backgrounds[] = {
        {321, 203},
        {work.right - work.left - frame.cx + 101, work.bottom - work.top - frame.cy + 101},
    };
    for (const SIZE& size : backgrounds) {
        SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
        TestTranslucentDialog dlg(SolidBitmap(size.cx, size.cy, 0xFF336699));
        ASSERT_TRUE(dlg.Create());

        ASSERT_TRUE(dlg.styleAtCreate & WS_CAPTION);
        RECT outer{0, 0, size.cx, size.cy};
        ::AdjustWindowRect(&outer, dlg.styleAtCreate, FALSE);
        const int outerWidth = outer.right - outer.left;
        const int outerHeight = outer.bottom - outer.top;
        const RECT rc = WindowRect(dlg.m_hWnd);
        EXPECT_EQ(work.left + (work.right - work.left - outerWidth) / 2, rc.left);
        EXPECT_EQ(work.top + (work.bottom - work.top - outerHeight) / 2, rc.top);
        EXPECT_EQ(size.cx, rc.right - rc.left);
        EXPECT_EQ(size.cy, rc.bottom - rc.top);
        if (size.cx > 1000) {
            EXPECT_EQ(work.left - 50, rc.left);
            EXPECT_EQ(work.top - 50, rc.top);
        }
        dlg.DestroyWindow();
    }
}

TEST_F(TranslucentDialogTest, ASizeToldAheadPlacesTheWindowAndThePictureComesJustBeforeTheFirstFrame)
{
    const RECT work = WorkArea();
    struct Case {
        SIZE told;
        SIZE picture;
    };
    // Told right, and told wrong: the picture's own size wins, about the
    // centre the told size was given.
    const Case cases[] = {{{321, 203}, {321, 203}}, {{321, 203}, {201, 151}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.cx << "x" << c.picture.cy);
        TestTranslucentDialog dlg(nullptr);
        dlg.sizeAhead = [&](UINT) { return c.told; };
        dlg.makeBackground = [&](UINT) { return SolidBitmap(c.picture.cx, c.picture.cy, 0xFF336699); };
        ASSERT_TRUE(dlg.Create());

        // Asked once, after the controls were laid out, before the window showed.
        const std::vector<std::string> expected{"init-controls", "lay-out", "background(hidden)"};
        EXPECT_EQ(expected, dlg.events);
        RECT outer{0, 0, c.told.cx, c.told.cy};
        ::AdjustWindowRect(&outer, dlg.styleAtCreate, FALSE);
        const int left = work.left + (work.right - work.left - (outer.right - outer.left)) / 2;
        const int top = work.top + (work.bottom - work.top - (outer.bottom - outer.top)) / 2;
        const RECT rc = WindowRect(dlg.m_hWnd);
        EXPECT_EQ(left + (c.told.cx - c.picture.cx) / 2, rc.left);
        EXPECT_EQ(top + (c.told.cy - c.picture.cy) / 2, rc.top);
        EXPECT_EQ(c.picture.cx, rc.right - rc.left);
        EXPECT_EQ(c.picture.cy, rc.bottom - rc.top);
        // The first frame is the picture, all of it.
        EXPECT_EQ(static_cast<size_t>(c.picture.cx) * c.picture.cy, dlg.Renderer().Pixels().size());
        EXPECT_EQ(0xFF336699u, dlg.Pixel(c.picture.cx - 1, c.picture.cy - 1));
        dlg.DestroyWindow();
    }

    // Told nothing, the window asks for the picture while it is created.
    TestTranslucentDialog dlg(nullptr);
    dlg.makeBackground = [](UINT) { return SolidBitmap(64, 48, 0xFF336699); };
    ASSERT_TRUE(dlg.Create());
    const std::vector<std::string> expected{"background(hidden)", "init-controls", "lay-out"};
    EXPECT_EQ(expected, dlg.events);
    const RECT rc = WindowRect(dlg.m_hWnd);
    EXPECT_EQ(64, rc.right - rc.left);
    dlg.DestroyWindow();
}

TEST_F(TranslucentDialogTest, IsALayeredPopUpWithoutCaptionOrFrame)
{
    TestTranslucentDialog dlg(SolidBitmap(180, 140, 0xFF808080));
    ASSERT_TRUE(dlg.Create());

    EXPECT_TRUE(dlg.GetExStyle() & WS_EX_LAYERED);
    EXPECT_FALSE(dlg.GetStyle() & WS_CAPTION);
    EXPECT_TRUE(dlg.GetStyle() & WS_POPUP);

    const RECT window = WindowRect(dlg.m_hWnd);
    RECT client{};
    dlg.GetClientRect(&client);
    EXPECT_EQ(180, client.right);
    EXPECT_EQ(140, client.bottom);
    POINT origin{0, 0};
    dlg.ClientToScreen(&origin);
    EXPECT_EQ(window.left, origin.x);
    EXPECT_EQ(window.top, origin.y);

    // Still frameless after the window has been moved and shown.
    dlg.MoveWindow(60, 70, 180, 140);
    dlg.ShowWindow(SW_SHOW);
    PumpPending();
    dlg.GetClientRect(&client);
    origin = POINT{0, 0};
    dlg.ClientToScreen(&origin);
    EXPECT_EQ(180, client.right);
    EXPECT_EQ(140, client.bottom);
    EXPECT_EQ(60, origin.x);
    EXPECT_EQ(70, origin.y);
}

TEST_F(TranslucentDialogTest, CompanionIsOwnedAndCoversTheClientAreaWhereverItGoes)
{
    TestDialogOptions options;
    options.withCompanion = true;
    TestTranslucentDialog dlg(SolidBitmap(220, 150, 0xFF445566), options);
    ASSERT_TRUE(dlg.Create());
    // The first frame waits for none of the companion: it is made once the
    // window has been pushed, at the next pass through the message loop, and
    // over the window wherever that is by then.
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out"}), dlg.events);
    dlg.MoveWindow(10, 20, 220, 150);
    PumpPending();
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out", "create-companion"}), dlg.events);

    CStandardDialog* companion = dlg.Companion();
    ASSERT_NE(nullptr, companion);
    ASSERT_TRUE(companion->IsWindow());
    EXPECT_EQ(dlg.m_hWnd, ::GetWindow(companion->m_hWnd, GW_OWNER));
    EXPECT_FALSE(companion->IsWindowVisible());

    auto clientOnScreen = [&dlg] {
        RECT rc{};
        dlg.GetClientRect(&rc);
        dlg.ClientToScreen(&rc);
        return rc;
    };
    auto expectCovered = [&] {
        const RECT client = clientOnScreen();
        const RECT rc = WindowRect(companion->m_hWnd);
        EXPECT_EQ(client.left, rc.left);
        EXPECT_EQ(client.top, rc.top);
        EXPECT_EQ(client.right, rc.right);
        EXPECT_EQ(client.bottom, rc.bottom);
    };
    expectCovered();
    EXPECT_EQ(10, WindowRect(companion->m_hWnd).left);

    dlg.MoveWindow(40, 30, 220, 150);
    expectCovered();
    EXPECT_EQ(40, WindowRect(companion->m_hWnd).left);

    // Positions left of and above the screen arrive as negative numbers.
    dlg.MoveWindow(-25, -15, 150, 100);
    expectCovered();
    EXPECT_EQ(-25, WindowRect(companion->m_hWnd).left);
    EXPECT_EQ(100, WindowRect(companion->m_hWnd).bottom - WindowRect(companion->m_hWnd).top);

    // Made once only, whatever the moves left to the message loop.
    PumpPending();
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out", "create-companion"}), dlg.events);
    EXPECT_EQ(companion, dlg.Companion());
}

TEST_F(TranslucentDialogTest, AWindowCreatedHiddenMakesItsCompanionWhenAskedForIt)
{
    TestDialogOptions options;
    options.withCompanion = true;
    options.shown = false;
    TestTranslucentDialog dlg(SolidBitmap(120, 90, 0xFF445566), options);
    ASSERT_TRUE(dlg.Create());
    PumpPending();
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out"}), dlg.events);

    CStandardDialog* companion = dlg.Companion();
    ASSERT_NE(nullptr, companion);
    EXPECT_EQ(dlg.m_hWnd, ::GetWindow(companion->m_hWnd, GW_OWNER));
    EXPECT_EQ(WindowRect(dlg.m_hWnd).left, WindowRect(companion->m_hWnd).left);
    // Showing the window later makes no second one.
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    PumpPending();
    EXPECT_EQ(companion, dlg.Companion());
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out", "create-companion"}), dlg.events);
}

TEST_F(TranslucentDialogTest, TakesTheFirstFrameMessageOnlyOnceAfterItsOwnFirstPush)
{
    TestDialogOptions options;
    options.withCompanion = true;
    options.shown = false;
    TestTranslucentDialog dlg(SolidBitmap(120, 90, 0xFF445566), options);
    ASSERT_TRUE(dlg.Create());
    const UINT firstFrameShown = CTranslucentDialog::FirstFrameShownMessage();
    // A registered number, not one of the WM_APP range every program shares.
    ASSERT_GE(firstFrameShown, 0xC000u);
    auto postBoth = [&] {
        ASSERT_TRUE(dlg.PostMessage(firstFrameShown));
        ASSERT_TRUE(dlg.PostMessage(WM_APP + 1));
    };

    // Nothing pushed yet: whoever posts it, it is none of the window's.
    postBoth();
    PumpPending();
    EXPECT_EQ(0, dlg.firstFramesShown);
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out"}), dlg.events);

    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    PumpPending();
    EXPECT_EQ(1, dlg.firstFramesShown);
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out", "create-companion"}), dlg.events);

    // Later ones, and a hide and show, make nothing again.
    postBoth();
    dlg.ShowWindow(SW_HIDE);
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    postBoth();
    PumpPending();
    EXPECT_EQ(1, dlg.firstFramesShown);
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out", "create-companion"}), dlg.events);

    // A window made anew has a first frame of its own.
    dlg.DestroyWindow();
    dlg.events.clear();
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    postBoth();
    PumpPending();
    EXPECT_EQ(2, dlg.firstFramesShown);
    EXPECT_EQ((std::vector<std::string>{"init-controls", "lay-out", "create-companion"}), dlg.events);
    dlg.DestroyWindow();
}

TEST_F(TranslucentDialogTest, ComposesBackgroundThenVisibleControlsInRegistrationOrder)
{
    const Gdiplus::ARGB backgroundColour = 0x80C86432;
    Gdiplus::Bitmap* background = SolidBitmap(200, 120, backgroundColour);
    background->SetPixel(0, 0, Gdiplus::Color(0xFF010203));
    background->SetPixel(199, 119, Gdiplus::Color(0xFF0A0B0C));
    Gdiplus::Bitmap* labelImage = SolidBitmap(30, 30, 0xFFFFFF00);

    TestTranslucentDialog dlg(background);
    dlg.setUpControls = [&](TestTranslucentDialog& d) {
        d.Place(d.buttonA, 10, 10, {SolidBitmap(40, 20, 0xFFFF0000)});
        d.Place(d.buttonB, 30, 15, {SolidBitmap(40, 20, 0x800000FF)});
        d.Place(d.hiddenButton, 100, 60, {SolidBitmap(20, 20, 0xFF00FF00)});
        d.label.SetImage(labelImage);
        d.label.MoveWindow(150, 60, 30, 30);
        d.RegisterTranslucentWnd(&d.label);
    };
    ASSERT_TRUE(dlg.Create());
    ASSERT_EQ(1u, dlg.Renderer().RenderCount());
    ASSERT_EQ(200u * 120u, dlg.Renderer().Pixels().size());

    const DWORD bg = Premultiplied(backgroundColour);
    const DWORD blue = Premultiplied(0x800000FF);

    EXPECT_TRUE(SameColour(0xFF010203, dlg.Pixel(0, 0)));
    EXPECT_TRUE(SameColour(0xFF0A0B0C, dlg.Pixel(199, 119)));
    EXPECT_TRUE(SameColour(bg, dlg.Pixel(5, 5)));
    EXPECT_TRUE(SameColour(0xFFFF0000, dlg.Pixel(15, 12)));
    EXPECT_TRUE(SameColour(Over(blue, 0xFFFF0000), dlg.Pixel(35, 20)));
    EXPECT_TRUE(SameColour(Over(blue, bg), dlg.Pixel(60, 30)));
    EXPECT_TRUE(SameColour(bg, dlg.Pixel(110, 70)));  // the hidden button is not drawn
    EXPECT_TRUE(SameColour(0xFFFFFF00, dlg.Pixel(160, 70)));
    EXPECT_TRUE(SameColour(bg, dlg.Pixel(190, 100)));

    // A control is drawn exactly where its window takes the mouse.
    const RECT dialogRect = WindowRect(dlg.m_hWnd);
    const RECT buttonRect = WindowRect(dlg.buttonA.m_hWnd);
    EXPECT_EQ(10, buttonRect.left - dialogRect.left);
    EXPECT_EQ(10, buttonRect.top - dialogRect.top);
    EXPECT_EQ(dlg.buttonA.m_hWnd, ::ChildWindowFromPoint(dlg.m_hWnd, POINT{15, 12}));

    // The drawing follows the flag taken at attach time, not the window's later visibility.
    EXPECT_FALSE(dlg.hiddenButton.m_bVisible);
    dlg.buttonA.ShowWindow(SW_HIDE);
    dlg.RenderLayeredWindow();
    EXPECT_EQ(2u, dlg.Renderer().RenderCount());
    EXPECT_TRUE(SameColour(0xFFFF0000, dlg.Pixel(15, 12)));

    dlg.DestroyWindow();
    delete labelImage;
}

TEST_F(TranslucentDialogTest, WithoutControlsShowsTheBackgroundAlone)
{
    TestTranslucentDialog dlg(SolidBitmap(64, 48, 0xFF204060));
    ASSERT_TRUE(dlg.Create());
    for (int y = 0; y < 48; y += 7)
        for (int x = 0; x < 64; x += 9)
            ASSERT_EQ(0xFF204060u, dlg.Pixel(x, y)) << x << "," << y;
}

TEST_F(TranslucentDialogTest, SuppressionStopsRequestsButNotTheFirstRender)
{
    for (const bool suppressed : {false, true}) {
        SCOPED_TRACE(suppressed ? "suppressed" : "not suppressed");
        Gdiplus::Bitmap* frame = SolidBitmap(20, 20, 0xFF00FF00);
        TestDialogOptions options;
        options.renderSuppressed = suppressed;
        TestTranslucentDialog dlg(SolidBitmap(100, 80, 0xFF000080), options);
        dlg.setUpControls = [&](TestTranslucentDialog& d) {
            d.label.SetImage(frame);
            d.label.MoveWindow(5, 5, 20, 20);
            d.RegisterTranslucentWnd(&d.label);
        };
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(1u, dlg.Renderer().RenderCount());

        dlg.label.UpdateState();
        dlg.label.UpdateState();
        EXPECT_EQ(suppressed ? 1u : 3u, dlg.Renderer().RenderCount());
        dlg.DestroyWindow();
        delete frame;
    }
}

// Overlapping translucent controls and a label: a render asked for by one of
// them draws only what changed, and what is pushed stays a whole render's.
void PlaceOverlappingControls(TestTranslucentDialog& d, Gdiplus::Bitmap* frame)
{
    d.Place(d.buttonA, 10, 10, {SolidBitmap(40, 20, 0xC0FF0000), nullptr, SolidBitmap(40, 20, 0x80FFFFFF)});
    d.Place(d.buttonB, 30, 15, {SolidBitmap(40, 20, 0x800000FF), nullptr, SolidBitmap(40, 20, 0x4000FF00)});
    d.label.SetImage(frame);
    d.label.MoveWindow(100, 60, 30, 30);
    d.RegisterTranslucentWnd(&d.label);
}

// Two frames for the label, which only shows what it is given: they outlive
// every dialog of the test.
class RenderRequestTest : public TranslucentDialogTest {
protected:
    void SetUp() override
    {
        TranslucentDialogTest::SetUp();
        first.reset(SolidBitmap(30, 30, 0xFFFFFF00));
        second.reset(SolidBitmap(30, 30, 0xFF00FFFF));
    }
    void TearDown() override
    {
        first.reset();
        second.reset();
        TranslucentDialogTest::TearDown();
    }
    void SetUpControls(TestTranslucentDialog& dlg)
    {
        dlg.setUpControls = [this](TestTranslucentDialog& d) { PlaceOverlappingControls(d, first.get()); };
    }

    std::unique_ptr<Gdiplus::Bitmap> first;
    std::unique_ptr<Gdiplus::Bitmap> second;
};

TEST_F(RenderRequestTest, ARequestPushesOnlyWhatChangedAndTheSurfaceStaysAWholeRender)
{
    second.reset(SolidBitmap(30, 30, 0x6000FFFF));  // translucent: drawn twice it would show
    TestTranslucentDialog dlg(SolidBitmap(160, 100, 0xC0102030));
    SetUpControls(dlg);
    ASSERT_TRUE(dlg.Create());
    const RECT whole{0, 0, 160, 100};
    EXPECT_TRUE(::EqualRect(&whole, &dlg.Renderer().Surface().LastPushedRect()));
    ASSERT_TRUE(PushedAsAWholeRender(dlg, 160, 100));

    struct Step {
        const char* what;
        std::function<void()> act;
        RECT pushed;  // what the system is told changed
    };
    const Step steps[] = {
        {"label frame", [&] { dlg.label.SetImage(second.get()); dlg.label.UpdateState(); }, {100, 60, 130, 90}},
        {"label frame back", [&] { dlg.label.SetImage(first.get()); dlg.label.UpdateState(); }, {100, 60, 130, 90}},
        // Each button lies half under the other: both are drawn again, whole.
        {"hover on the lower button", [&] { dlg.buttonA.SendMessage(WM_MOUSEHOVER); }, {10, 10, 70, 35}},
        {"hover on the upper button", [&] { dlg.buttonB.SendMessage(WM_MOUSEHOVER); }, {10, 10, 70, 35}},
        {"leave both", [&] { dlg.buttonA.SendMessage(WM_MOUSELEAVE); dlg.buttonB.SendMessage(WM_MOUSELEAVE); },
         {10, 10, 70, 35}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const unsigned before = dlg.Renderer().RenderCount();
        step.act();
        EXPECT_GT(dlg.Renderer().RenderCount(), before);
        const RECT& pushed = dlg.Renderer().Surface().LastPushedRect();
        EXPECT_TRUE(::EqualRect(&step.pushed, &pushed))
            << pushed.left << "," << pushed.top << "," << pushed.right << "," << pushed.bottom;
        EXPECT_TRUE(PushedAsAWholeRender(dlg, 160, 100));
    }

    // A control moved and redrawn is erased where it was.
    dlg.label.MoveWindow(20, 50, 30, 30);
    dlg.label.UpdateState();
    const RECT both{20, 50, 130, 90};
    EXPECT_TRUE(::EqualRect(&both, &dlg.Renderer().Surface().LastPushedRect()));
    EXPECT_TRUE(PushedAsAWholeRender(dlg, 160, 100));
    EXPECT_TRUE(SameColour(Premultiplied(0xC0102030), dlg.Pixel(115, 75)));
    dlg.DestroyWindow();
}

TEST_F(RenderRequestTest, AHiddenWindowDrawsNothingUntilItIsShownAndThenShowsTheLatestLook)
{
    TestDialogOptions options;
    options.shown = false;
    TestTranslucentDialog dlg(SolidBitmap(160, 100, 0xFF102030), options);
    SetUpControls(dlg);
    ASSERT_TRUE(dlg.Create());
    ASSERT_EQ(1u, dlg.Renderer().RenderCount());  // the first render happens hidden

    // Shown and hidden by each route a window can take.
    const std::pair<const char*, std::function<void(bool)>> routes[] = {
        {"ShowWindow", [&](bool show) { dlg.ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE); }},
        {"SetWindowPos", [&](bool show) {
             dlg.SetWindowPos(nullptr, 0, 0, 0, 0,
                              SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                                  (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
         }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.first);
        route.second(false);
        ASSERT_FALSE(dlg.IsWindowVisible());
        const unsigned before = dlg.Renderer().RenderCount();
        for (int i = 0; i < 5; ++i) {
            dlg.label.SetImage(i % 2 ? first.get() : second.get());
            dlg.label.UpdateState();
            dlg.buttonA.SendMessage(i % 2 ? WM_MOUSELEAVE : WM_MOUSEHOVER);
        }
        EXPECT_EQ(before, dlg.Renderer().RenderCount());

        // Brought up to date once, before the window is on the screen.
        route.second(true);
        EXPECT_EQ(before + 1, dlg.Renderer().RenderCount());
        EXPECT_TRUE(PushedAsAWholeRender(dlg, 160, 100));
        EXPECT_TRUE(SameColour(0xFF00FFFF, dlg.Pixel(110, 70)));
    }
    dlg.DestroyWindow();
}

TEST_F(RenderRequestTest, AChangeUnderTheCompanionsChildIsDrawnAtOnce)
{
    TestDialogOptions options;
    options.withCompanion = true;
    TestTranslucentDialog dlg(SolidBitmap(160, 100, 0xFF102030), options);
    SetUpControls(dlg);
    ASSERT_TRUE(dlg.Create());
    CStandardDialog* companion = dlg.Companion();
    ASSERT_NE(nullptr, companion);
    // The companion's edit box stands for the page over the label. A page may
    // paint the key colour anywhere, so what lies beneath must stay current.
    const HWND hCover = companion->GetDlgItem(IDC_TT_COMPANION_EDIT);
    ASSERT_NE(nullptr, hCover);
    ::MoveWindow(hCover, 90, 50, 50, 50, FALSE);
    companion->ShowWindow(SW_SHOWNOACTIVATE);

    unsigned renders = dlg.Renderer().RenderCount();
    for (Gdiplus::Bitmap* frame : {second.get(), first.get(), second.get()}) {
        dlg.label.SetImage(frame);
        dlg.label.UpdateState();
        EXPECT_EQ(++renders, dlg.Renderer().RenderCount());
        EXPECT_TRUE(PushedAsAWholeRender(dlg, 160, 100));
    }
    // Hiding the companion has nothing left to catch up.
    companion->ShowWindow(SW_HIDE);
    EXPECT_EQ(renders, dlg.Renderer().RenderCount());
    EXPECT_TRUE(SameColour(0xFF00FFFF, dlg.Pixel(110, 70)));
    dlg.DestroyWindow();
}

TEST_F(RenderRequestTest, AControlThatMovedWithoutAskingIsRedrawnAtTheNextRequest)
{
    TestTranslucentDialog dlg(SolidBitmap(160, 100, 0xFF102030));
    SetUpControls(dlg);
    ASSERT_TRUE(dlg.Create());

    // The label moves and says nothing; a button then asks for a render.
    dlg.label.MoveWindow(20, 60, 30, 30);
    dlg.buttonA.SendMessage(WM_MOUSEHOVER);
    EXPECT_TRUE(PushedAsAWholeRender(dlg, 160, 100));
    EXPECT_TRUE(SameColour(0xFF102030, dlg.Pixel(115, 75))) << "the label is still drawn where it was";
    EXPECT_TRUE(SameColour(0xFFFFFF00, dlg.Pixel(35, 75))) << "the label is not drawn where it is";
    dlg.DestroyWindow();
}

TEST_F(RenderRequestTest, RequestsWhileSuppressedAreRememberedForTheNextRender)
{
    TestTranslucentDialog dlg(SolidBitmap(160, 100, 0xFF102030));
    SetUpControls(dlg);
    ASSERT_TRUE(dlg.Create());

    dlg.SuppressRendering(true);
    dlg.label.SetImage(second.get());
    dlg.label.UpdateState();
    const unsigned renders = dlg.Renderer().RenderCount();
    dlg.SuppressRendering(false);
    // Another control's request draws what the label asked for meanwhile.
    dlg.buttonA.SendMessage(WM_MOUSEHOVER);
    EXPECT_EQ(renders + 1, dlg.Renderer().RenderCount());
    EXPECT_TRUE(PushedAsAWholeRender(dlg, 160, 100));
    EXPECT_TRUE(SameColour(0xFF00FFFF, dlg.Pixel(110, 70)));
    dlg.DestroyWindow();
}

TEST_F(TranslucentDialogTest, LeftButtonStartsTheSystemMoveBeforeDefaultProcessing)
{
    for (const bool dragMove : {true, false}) {
        SCOPED_TRACE(dragMove ? "drag on" : "drag off");
        TestDialogOptions options;
        options.dragMove = dragMove;
        TestTranslucentDialog dlg(SolidBitmap(100, 80, 0xFF000080), options);
        ASSERT_TRUE(dlg.Create());
        dlg.events.clear();

        dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 40));

        const std::vector<std::string> expected =
            dragMove ? std::vector<std::string>{"lbuttondown", "move-command", "lbuttondown-done"}
                     : std::vector<std::string>{"lbuttondown", "lbuttondown-done"};
        EXPECT_EQ(expected, dlg.events);
    }
}

// Drags the background of a dialog with a companion by (40, 30) with the
// real pointer; a shown companion covers the dialog, and the press has to
// pass through its colour key to reach the background below.
void DragTheBackground(bool companionShown)
{
    TestDialogOptions options;
    options.withCompanion = true;
    options.interceptMoveCommand = false;
    TestTranslucentDialog dlg(SolidBitmap(160, 120, 0xFF806040), options);
    ASSERT_TRUE(dlg.Create());
    CStandardDialog* companion = dlg.Companion();
    // Nothing but the background under the pointer: the templates' controls stay out of the way.
    for (HWND hParent : {dlg.m_hWnd, companion->m_hWnd})
        ::EnumChildWindows(
            hParent, [](HWND hChild, LPARAM) { return ::ShowWindow(hChild, SW_HIDE), TRUE; }, 0);
    dlg.MoveWindow(200, 150, 160, 120);
    dlg.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(dlg.m_hWnd);
    if (companionShown) {
        companion->ShowWindow(SW_SHOW);
        ASSERT_EQ(200, WindowRect(companion->m_hWnd).left);
        ASSERT_EQ(150, WindowRect(companion->m_hWnd).top);
    }

    // Where the platform's hit test does not look at the key (Wine's does
    // not; its pointer does), the companion is the window there.
    const POINT grab{280, 210};
    const HWND hCovering = companionShown ? companion->m_hWnd : dlg.m_hWnd;
    ASSERT_TRUE(PumpUntil([&] {
        const HWND hAtGrab = ::WindowFromPoint(grab);
        return hAtGrab == dlg.m_hWnd || hAtGrab == hCovering;
    }));
    PumpFor(100);

    // The move loop runs inside the press handler, while the gesture goes on.
    PointerGesture drag;
    drag.MoveTo({grab.x - 30, grab.y + 20}).Pause(100).MoveTo(grab).Pause(200).Press().Pause(300);
    drag.MoveTo({300, 220}).Pause(100).MoveTo({320, 240}).Pause(200).Release();
    ASSERT_TRUE(drag.Start());
    const bool moved = PumpUntil([&] { return drag.Finished() && WindowRect(dlg.m_hWnd).left == 240; }, 5000);
    PumpFor(100);

    ASSERT_TRUE(drag.Played());
    EXPECT_TRUE(moved) << testing::PrintToString(dlg.events);
    const RECT rc = WindowRect(dlg.m_hWnd);
    EXPECT_EQ(240, rc.left);
    EXPECT_EQ(180, rc.top);
    EXPECT_EQ(240, WindowRect(companion->m_hWnd).left);
    EXPECT_EQ(180, WindowRect(companion->m_hWnd).top);
    // The default press handling ran once the drag was over.
    ASSERT_GE(dlg.events.size(), 3u);
    EXPECT_EQ("move-command", dlg.events[dlg.events.size() - 2]);
    EXPECT_EQ("lbuttondown-done", dlg.events.back());
}

TEST_F(TranslucentDialogTest, DraggingTheBackgroundMovesDialogAndCompanion)
{
    for (const bool companionShown : {false, true}) {
        SCOPED_TRACE(companionShown ? "companion shown" : "companion hidden");
        DragTheBackground(companionShown);
    }
}

struct ProcessUsage {
    SIZE_T privateBytes = 0;
    DWORD handles = 0;
};

ProcessUsage CurrentUsage()
{
    ProcessUsage usage;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    // Windows reports the same commit charge in both fields; Wine only in the older one.
    if (::GetProcessMemoryInfo(::GetCurrentProcess(),
                               reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                               sizeof(counters)))
        usage.privateBytes = std::max(counters.PrivateUsage, counters.PagefileUsage);
    usage.handles = OpenHandleCount();
    return usage;
}

TEST_F(TranslucentDialogTest, TenThousandRendersLeaveTheProcessWhereItWas)
{
    Gdiplus::Bitmap* frame = SolidBitmap(30, 30, 0xC0FFFF00);
    TestTranslucentDialog dlg(SolidBitmap(140, 96, 0xC0102030));
    dlg.setUpControls = [&](TestTranslucentDialog& d) {
        d.Place(d.buttonA, 10, 10, {SolidBitmap(40, 20, 0xFFFF0000), nullptr,
                                    SolidBitmap(40, 20, 0xFF00FF00)});
        d.Place(d.buttonB, 60, 10, {SolidBitmap(40, 20, 0xFFFFFFFF)});
        d.textLabel.SetImage(frame);
        d.textLabel.MoveWindow(100, 60, 30, 30);
        d.RegisterTranslucentWnd(&d.textLabel);
    };
    ASSERT_TRUE(dlg.Create());

    auto renderSome = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Alternate between a control's own request and a hover change.
            if (i % 2)
                dlg.textLabel.UpdateState();
            else
                dlg.buttonA.SendMessage(dlg.buttonA.m_bHover ? WM_MOUSELEAVE : WM_MOUSEHOVER);
            if (i % 500 == 0)
                PumpPending();
        }
    };
    renderSome(300);
    const ProcessUsage before = CurrentUsage();
    ASSERT_GT(before.privateBytes, 0u);
    const unsigned rendersBefore = dlg.Renderer().RenderCount();

    renderSome(10000);
    PumpPending();
    const ProcessUsage after = CurrentUsage();

    EXPECT_EQ(rendersBefore + 10000u, dlg.Renderer().RenderCount());
    // Half a megabyte: one leaked brush per render already adds twice that here.
    EXPECT_LT(after.privateBytes, before.privateBytes + 512 * 1024)
        << "grew by " << (after.privateBytes - before.privateBytes) << " bytes";
    EXPECT_LE(after.handles, before.handles + 2);

    // And rendering still works as on the first day.
    dlg.textLabel.UpdateState();
    EXPECT_TRUE(SameColour(Premultiplied(0xFFFF0000), dlg.Pixel(15, 15)));
    EXPECT_TRUE(SameColour(Over(Premultiplied(0xC0FFFF00), Premultiplied(0xC0102030)),
                           dlg.Pixel(110, 70)));
    dlg.DestroyWindow();
    delete frame;
}

}  // namespace
