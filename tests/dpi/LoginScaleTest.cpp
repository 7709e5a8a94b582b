// The login window at the display scale the test runs at: its size and the
// places of everything on it are the 96-DPI ones scaled, its pictures are
// the art drawn for the scale, its buttons take clicks where they are drawn,
// and a change of DPI gives what a start at the new DPI gives.
#include "dpi/DisplayScaleTesting.h"
#include "framework/Dpi.h"
#include "login/LoginWindowTesting.h"
#include "support/ImageTesting.h"
#include "support/RecordingBrowser.h"
#include "support/ScaleSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const RECT kLoginPage = {312, 135, 312 + 492, 135 + 420};

// A 96-DPI rectangle at dpi, to the nearest pixel: its corner and its size
// scaled.
RECT Scaled(const RECT& rc, UINT dpi)
{
    const auto at = [dpi](LONG value) { return static_cast<LONG>(std::lround(value * (dpi / 96.0))); };
    const LONG left = at(rc.left);
    const LONG top = at(rc.top);
    return RECT{left, top, left + at(rc.right - rc.left), top + at(rc.bottom - rc.top)};
}

::testing::AssertionResult WithinAPixel(const RECT& expected, const RECT& actual)
{
    if (std::abs(expected.left - actual.left) <= 1 && std::abs(expected.top - actual.top) <= 1 &&
        std::abs(expected.right - actual.right) <= 1 && std::abs(expected.bottom - actual.bottom) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ")-(" << actual.right << ", "
                                         << actual.bottom << "), expected (" << expected.left << ", " << expected.top
                                         << ")-(" << expected.right << ", " << expected.bottom << ")";
}

::testing::AssertionResult SameRect(const RECT& expected, const RECT& actual)
{
    if (::EqualRect(&expected, &actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ")-(" << actual.right << ", "
                                         << actual.bottom << "), expected (" << expected.left << ", " << expected.top
                                         << ")-(" << expected.right << ", " << expected.bottom << ")";
}

SIZE WindowSize(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// What a window shows and where its parts are, to compare two windows by.
struct Look {
    SIZE size{};
    std::vector<RECT> places;
    RECT page{};
    std::vector<DWORD> pixels;
};

Look LookOf(TestLoginDlg& dlg)
{
    Look look;
    look.size = WindowSize(dlg.m_hWnd);
    for (const Placement& placement : kPlacements)
        look.places.push_back(RectInParent(dlg.GetDlgItem(placement.id)));
    look.page = RectInParent(dlg.GetLoginPageDlg()->GetDlgItem(IDC_LOGIN_PAGE));
    look.pixels = dlg.Renderer().Pixels();
    return look;
}

::testing::AssertionResult SameLook(const Look& expected, const Look& actual)
{
    if (expected.size.cx != actual.size.cx || expected.size.cy != actual.size.cy)
        return ::testing::AssertionFailure() << "window " << actual.size.cx << "x" << actual.size.cy << ", expected "
                                             << expected.size.cx << "x" << expected.size.cy;
    for (size_t i = 0; i < expected.places.size(); ++i) {
        if (!::EqualRect(&expected.places[i], &actual.places[i]))
            return ::testing::AssertionFailure() << "control " << kPlacements[i].id << " "
                                                 << WithinAPixel(expected.places[i], actual.places[i]).message()
                                                 << " is not where it should be";
    }
    if (!::EqualRect(&expected.page, &actual.page))
        return ::testing::AssertionFailure() << "the login page is elsewhere";
    if (expected.pixels.size() != actual.pixels.size())
        return ::testing::AssertionFailure() << actual.pixels.size() << " pixels, expected " << expected.pixels.size();
    size_t differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < expected.pixels.size(); ++i) {
        if (expected.pixels[i] != actual.pixels[i] && differ++ == 0)
            first = i;
    }
    if (differ != 0)
        return ::testing::AssertionFailure() << differ << " pixels differ, the first at (" << first % expected.size.cx
                                             << ", " << first / expected.size.cx << ")";
    return ::testing::AssertionSuccess();
}

// Looks are handed from one scale's test process to another through files:
// Wine has one DPI per process, so a start at another DPI can only be seen
// in another process. The case at 192 DPI compares them, and runs the case
// of any scale whose looks are missing itself. In the suite ctest runs the
// other scales' cases first, possibly on another worker with a prefix of its
// own: the suite names a folder its workers share (QELMARCH_SHARED_FOLDER,
// made anew for each run); run by hand, the prefix's temporary folder serves.
std::wstring LookFile(const wchar_t* name)
{
    std::wstring folder;
    if (const char* pShared = std::getenv("QELMARCH_SHARED_FOLDER"); pShared && *pShared) {
        for (const char* p = pShared; *p; ++p)
            folder += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    } else {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        folder = temp;
    }
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder + L"qelmarch-dpi-look-" + name + L".bin";
}

void SaveLook(const Look& look, const wchar_t* name)
{
    // Written aside and then put in place whole: the case that compares may
    // run beside this one.
    const std::wstring path = LookFile(name);
    const std::wstring partial = path + L".partial";
    FILE* file = _wfopen(partial.c_str(), L"wb");
    ASSERT_NE(nullptr, file);
    const size_t places = look.places.size();
    const size_t pixels = look.pixels.size();
    std::fwrite(&look.size, sizeof(look.size), 1, file);
    std::fwrite(&places, sizeof(places), 1, file);
    std::fwrite(look.places.data(), sizeof(RECT), places, file);
    std::fwrite(&look.page, sizeof(look.page), 1, file);
    std::fwrite(&pixels, sizeof(pixels), 1, file);
    std::fwrite(look.pixels.data(), sizeof(DWORD), pixels, file);
    ASSERT_EQ(0, std::fclose(file));
    ASSERT_TRUE(::MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING));
}

bool LoadLook(const wchar_t* name, Look& look)
{
    FILE* file = _wfopen(LookFile(name).c_str(), L"rb");
    if (!file)
        return false;
    size_t places = 0;
    size_t pixels = 0;
    bool read = std::fread(&look.size, sizeof(look.size), 1, file) == 1 &&
                std::fread(&places, sizeof(places), 1, file) == 1 && places < 100;
    if (read) {
        look.places.resize(places);
        read = std::fread(look.places.data(), sizeof(RECT), places, file) == places &&
               std::fread(&look.page, sizeof(look.page), 1, file) == 1 &&
               std::fread(&pixels, sizeof(pixels), 1, file) == 1 && pixels < 100000000u;
    }
    if (read) {
        look.pixels.resize(pixels);
        read = std::fread(look.pixels.data(), sizeof(DWORD), pixels, file) == pixels;
    }
    std::fclose(file);
    return read;
}

void SendDpiChange(TestLoginDlg& dlg, UINT dpi, POINT corner)
{
    // What the system suggests: the window's size scaled, its corner kept.
    const SIZE size = WindowSize(dlg.m_hWnd);
    const UINT from = dlg.Dpi();
    RECT suggested{corner.x, corner.y, corner.x + ::MulDiv(size.cx, static_cast<int>(dpi), static_cast<int>(from)),
                   corner.y + ::MulDiv(size.cy, static_cast<int>(dpi), static_cast<int>(from))};
    dlg.SendMessage(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    PumpPending();
}

TEST_F(LoginWindowTest, SizeAndEveryPlaceAreTheScaledOnes)
{
    CreateLoginWindow();
    const UINT dpi = ScaleUnderTest();
    EXPECT_EQ(dpi, dlg->Dpi());

    const SizesAtScale* expected = SizesAt(dpi);
    ASSERT_TRUE(expected);
    const SIZE size = WindowSize(dlg->m_hWnd);
    EXPECT_EQ(expected->loginWindow.cx, size.cx);
    EXPECT_EQ(expected->loginWindow.cy, size.cy);
    RECT rcClient{};
    dlg->GetClientRect(&rcClient);
    EXPECT_EQ(size.cx, rcClient.right);
    EXPECT_EQ(size.cy, rcClient.bottom);

    // Centred in the work area (by the outer size the template's caption
    // gives, as at 96 DPI).
    RECT rcWork{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    RECT rcWindow{};
    dlg->GetWindowRect(&rcWindow);
    // Edges summed: a pixel of rounding each side.
    const int slack = ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CYFIXEDFRAME) + 2;
    EXPECT_LE(std::abs((rcWindow.left + rcWindow.right) - (rcWork.left + rcWork.right)), slack);
    EXPECT_LE(std::abs((rcWindow.top + rcWindow.bottom) - (rcWork.top + rcWork.bottom)), slack);

    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.id);
        EXPECT_TRUE(WithinAPixel(Scaled(placement.rc, dpi), RectInParent(dlg->GetDlgItem(placement.id))));
    }
    EXPECT_TRUE(WithinAPixel(Scaled(kLoginPage, dpi),
                             RectInParent(dlg->GetLoginPageDlg()->GetDlgItem(IDC_LOGIN_PAGE))));
    // The companion lies exactly over the window.
    RECT rcCompanion{};
    dlg->Companion()->GetWindowRect(&rcCompanion);
    EXPECT_TRUE(::EqualRect(&rcWindow, &rcCompanion));
}

TEST_F(LoginWindowTest, TheSkinIsTheArtDrawnForTheScale)
{
    CreateLoginWindow();
    const UINT dpi = ScaleUnderTest();
    if (dpi != 96 && dpi != 192)
        GTEST_SKIP() << "between the drawn scales the art is fitted, not copied";
    const UINT art = dpi / 96;
    const int margin = art == 1 ? 60 : 120;

    std::unique_ptr<Gdiplus::Bitmap> background(LoadPngResource(IDB_LOGIN_BACKGROUND, art));
    std::unique_ptr<Gdiplus::Bitmap> notice(LoadPngResource(IDB_HEALTH_NOTICE, art));
    std::unique_ptr<Gdiplus::Bitmap> logo(LoadPngResource(IDB_LOGO, art));
    const int width = static_cast<int>(background->GetWidth());
    ASSERT_EQ(SizesAt(dpi)->loginWindow.cx, width);
    const std::vector<Gdiplus::ARGB> backgroundPixels = Pixels(background.get()).argb;
    const std::vector<Gdiplus::ARGB> noticePixels = Pixels(notice.get()).argb;
    const std::vector<Gdiplus::ARGB> logoPixels = Pixels(logo.get()).argb;
    // Where the notice and the logo lie on the window at the drawn scales.
    const RECT rcNotice = art == 1 ? RECT{405, 570, 405 + 308, 570 + 27} : RECT{810, 1140, 810 + 616, 1140 + 54};
    const RECT rcLogo = art == 1 ? RECT{280, 0, 280 + 230, 130} : RECT{560, 0, 560 + 460, 260};
    ASSERT_EQ(rcNotice.right - rcNotice.left, static_cast<int>(notice->GetWidth()));
    ASSERT_EQ(rcNotice.bottom - rcNotice.top, static_cast<int>(notice->GetHeight()));
    ASSERT_EQ(rcLogo.right - rcLogo.left, static_cast<int>(logo->GetWidth()));
    ASSERT_EQ(rcLogo.bottom - rcLogo.top, static_cast<int>(logo->GetHeight()));
    std::vector<RECT> controls;
    for (const Placement& placement : kPlacements)
        controls.push_back(RectInParent(dlg->GetDlgItem(placement.id)));

    // Where exactly one picture lies and it is opaque or clear, the window
    // shows that picture's pixel as drawn: no filter touched it.
    const std::vector<DWORD> shown = dlg->Renderer().Pixels();
    const int height = static_cast<int>(shown.size()) / width;
    size_t compared = 0;
    size_t differ = 0;
    POINT firstDifference{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const POINT pt{x, y};
            bool underControl = false;
            for (const RECT& rc : controls)
                underControl = underControl || ::PtInRect(&rc, pt);
            const bool onNotice = ::PtInRect(&rcNotice, pt) != FALSE;
            const bool onLogo = ::PtInRect(&rcLogo, pt) != FALSE;
            if (underControl || (onNotice && onLogo))
                continue;
            Gdiplus::ARGB expected;
            if (onNotice)
                expected = noticePixels[static_cast<size_t>(y - rcNotice.top) * notice->GetWidth() + (x - rcNotice.left)];
            else if (onLogo)
                expected = logoPixels[static_cast<size_t>(y - rcLogo.top) * logo->GetWidth() + (x - rcLogo.left)];
            else if (y >= margin)
                expected = backgroundPixels[static_cast<size_t>(y - margin) * width + x];
            else
                expected = 0;
            if ((expected >> 24) != 255)
                continue;
            ++compared;
            if (shown[static_cast<size_t>(y) * width + x] != expected && differ++ == 0)
                firstDifference = pt;
        }
    }
    EXPECT_GT(compared, static_cast<size_t>(width) * height / 4);
    EXPECT_EQ(0u, differ) << "first at (" << firstDifference.x << ", " << firstDifference.y << ")";
}

TEST_F(LoginWindowTest, EachPortalButtonTakesAClickAtItsScaledPlaceAndNotBesideIt)
{
    CreateLoginWindow();
    const UINT dpi = ScaleUnderTest();
    dlg->SetOfficialSiteUrl(L"http://site.test/");
    dlg->SetRechargeUrl(L"http://portal.test/billing/");
    dlg->SetForumUrl(L"http://bbs.test/");
    dlg->SetServiceUrl(L"http://portal.test/cservice/");
    dlg->ShowWindow(SW_SHOW);
    PumpPending();

    const struct {
        int id;
        const wchar_t* url;
    } kButtons[] = {{IDC_OFFICIAL_SITE, L"http://site.test/"},
                    {IDC_RECHARGE, L"http://portal.test/billing/"},
                    {IDC_FORUM, L"http://bbs.test/"},
                    {IDC_SERVICE, L"http://portal.test/cservice/"}};
    for (const auto& button : kButtons) {
        SCOPED_TRACE(button.id);
        RECT rc{};
        for (const Placement& placement : kPlacements) {
            if (placement.id == button.id)
                rc = Scaled(placement.rc, dpi);
        }
        // The system's hit test finds the button just inside its scaled
        // rectangle and not just outside it.
        const HWND hButton = dlg->GetDlgItem(button.id);
        const POINT inside[] = {{rc.left + 1, rc.top + 1}, {rc.right - 2, rc.bottom - 2}};
        const POINT outside[] = {{rc.left - 2, (rc.top + rc.bottom) / 2}, {rc.right + 1, (rc.top + rc.bottom) / 2},
                                 {(rc.left + rc.right) / 2, rc.top - 2}, {(rc.left + rc.right) / 2, rc.bottom + 1}};
        for (const POINT& pt : inside)
            EXPECT_EQ(hButton, ::ChildWindowFromPointEx(dlg->m_hWnd, pt, CWP_SKIPINVISIBLE))
                << pt.x << ", " << pt.y;
        for (const POINT& pt : outside)
            EXPECT_NE(hButton, ::ChildWindowFromPointEx(dlg->m_hWnd, pt, CWP_SKIPINVISIBLE))
                << pt.x << ", " << pt.y;

        // And a real click at its middle opens its page.
        ASSERT_TRUE(ClickForAnAddress(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}));
        EXPECT_EQ(std::vector<std::wstring>{button.url}, dlg->opened);
    }
}

// A scale change in the settings, or a laptop docked, while the window is
// minimised: restored, it comes back at the new scale where the system
// suggested, and the companion with the login page lies over it.
TEST_F(LoginWindowTest, AChangeOfDpiWhileMinimisedShowsOnceRestored)
{
    CreateLoginWindow();
    dlg->ShowWindow(SW_SHOW);
    PumpPending();
    ASSERT_TRUE(dlg->Companion());
    dlg->ShowWindow(SW_MINIMIZE);
    PumpPending();
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));

    const UINT other = ScaleUnderTest() == 192 ? 96 : 192;
    const POINT corner{40, 30};
    SendDpiChange(*dlg, other, corner);
    EXPECT_EQ(other, dlg->Dpi());
    dlg->ShowWindow(SW_RESTORE);
    PumpPending();
    // The page is revealed.
    dlg->Companion()->ShowWindow(SW_SHOW);
    PumpPending();

    const RECT expected{corner.x, corner.y, corner.x + SizesAt(other)->loginWindow.cx,
                        corner.y + SizesAt(other)->loginWindow.cy};
    RECT rcWindow{};
    dlg->GetWindowRect(&rcWindow);
    EXPECT_TRUE(SameRect(expected, rcWindow));
    RECT rcCompanion{};
    dlg->Companion()->GetWindowRect(&rcCompanion);
    EXPECT_TRUE(SameRect(rcWindow, rcCompanion)) << "the companion";
    EXPECT_EQ(dlg->Renderer().Pixels(), dlg->Renderer().ComposeWhole());
}

// Runs this test in a process of its own at dpi, which saves the looks of
// that scale; true when it ran and passed. Wine reads the system's DPI when
// a process starts, so the child is started with that DPI set and the DPI
// of this process is put back once it has ended.
bool SaveLooksInAProcessAt(UINT dpi)
{
    HKEY hDesktop = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                        &hDesktop) != ERROR_SUCCESS)
        return false;
    DWORD before = 0;
    DWORD size = sizeof(before);
    DWORD type = 0;
    const bool hadValue = ::RegQueryValueExW(hDesktop, L"LogPixels", nullptr, &type, reinterpret_cast<BYTE*>(&before),
                                             &size) == ERROR_SUCCESS &&
                          type == REG_DWORD;
    const DWORD wanted = dpi;
    bool passed = false;
    if (::RegSetValueExW(hDesktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wanted),
                         sizeof(wanted)) == ERROR_SUCCESS) {
        wchar_t program[MAX_PATH] = {};
        ::GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring commandLine = L"\"" + std::wstring(program) +
                                   L"\" --gtest_filter=LoginWindowTest.AChangeOfDpiGivesWhatAStartAtTheNewDpiGives";
        const std::wstring ownScale = std::to_wstring(ScaleUnderTest());
        ::SetEnvironmentVariableW(L"QELMARCH_TEST_DPI", std::to_wstring(dpi).c_str());
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (::CreateProcessW(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process)) {
            DWORD exitCode = 1;
            if (::WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0)
                ::GetExitCodeProcess(process.hProcess, &exitCode);
            else
                ::TerminateProcess(process.hProcess, 1);
            passed = exitCode == 0;
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
        }
        ::SetEnvironmentVariableW(L"QELMARCH_TEST_DPI", ownScale.c_str());
    }
    if (hadValue)
        ::RegSetValueExW(hDesktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&before), sizeof(before));
    else
        ::RegDeleteValueW(hDesktop, L"LogPixels");
    ::RegCloseKey(hDesktop);
    return passed;
}

TEST_F(LoginWindowTest, AChangeOfDpiGivesWhatAStartAtTheNewDpiGives)
{
    ASSERT_TRUE(MovePointerOutOfTheWay());
    CreateLoginWindow();
    const UINT dpi = ScaleUnderTest();
    // The update notice steps every 200 ms (timer 2): on a busy machine a
    // step could fall between two of the looks compared here, in this
    // process or the other scale's, so the notice is held at its first frame.
    dlg->KillTimer(2);
    while (dlg->FrameShown() != 0)
        dlg->SendMessage(WM_TIMER, 2, 0);
    dlg->ShowWindow(SW_SHOW);
    PumpPending();
    const Look start = LookOf(*dlg);
    const std::wstring startName = L"start-" + std::to_wstring(dpi);
    SaveLook(start, startName.c_str());

    ComPtr<RecordingBrowser> browser = RecordingBrowser::InstallIn(dlg->GetLoginPageDlg()->m_browser);
    ASSERT_TRUE(browser);
    // The login page is zoomed to each new scale, to 100 % as well.
    const auto zoomedTo = [&](UINT scale) {
        const bool zoomed = browser->commands.size() == 1 && browser->commands[0].id == OLECMDID_OPTICAL_ZOOM &&
                            browser->commands[0].input == SizesAt(scale)->pageZoom;
        browser->commands.clear();
        return zoomed;
    };

    // Over to another monitor and back, as the system tells it.
    const UINT other = dpi == 192 ? 96 : 192;
    const POINT corner{40, 30};
    SendDpiChange(*dlg, other, corner);
    EXPECT_EQ(other, dlg->Dpi());
    EXPECT_TRUE(zoomedTo(other));
    RECT rcWindow{};
    dlg->GetWindowRect(&rcWindow);
    EXPECT_EQ(corner.x, rcWindow.left);
    EXPECT_EQ(corner.y, rcWindow.top);
    EXPECT_EQ(SizesAt(other)->loginWindow.cx, rcWindow.right - rcWindow.left);
    EXPECT_EQ(SizesAt(other)->loginWindow.cy, rcWindow.bottom - rcWindow.top);
    RECT rcCompanion{};
    dlg->Companion()->GetWindowRect(&rcCompanion);
    EXPECT_TRUE(::EqualRect(&rcWindow, &rcCompanion));
    const Look moved = LookOf(*dlg);
    EXPECT_EQ(moved.pixels, dlg->Renderer().ComposeWhole());
    const std::wstring movedName = L"moved-" + std::to_wstring(dpi) + L"-to-" + std::to_wstring(other);
    SaveLook(moved, movedName.c_str());

    SendDpiChange(*dlg, dpi, corner);
    EXPECT_EQ(dpi, dlg->Dpi());
    EXPECT_TRUE(zoomedTo(dpi));
    EXPECT_TRUE(SameLook(start, LookOf(*dlg)));

    // A window that started at another scale only another process can show.
    // At 192 the windows moved there from 96, 120 and 144 are compared with
    // this start, and this window moved to 96 with the start at 96; a scale
    // whose looks were not saved yet (this case run alone, or before the
    // others) is run now, in a process of its own.
    if (dpi != 192)
        return;
    for (UINT from : {96u, 120u, 144u}) {
        SCOPED_TRACE(from);
        const std::wstring movedUpName = L"moved-" + std::to_wstring(from) + L"-to-192";
        const std::wstring fromStartName = L"start-" + std::to_wstring(from);
        Look movedUp;
        Look startThere;
        if (!LoadLook(movedUpName.c_str(), movedUp) || !LoadLook(fromStartName.c_str(), startThere)) {
            ASSERT_TRUE(SaveLooksInAProcessAt(from)) << "the case at " << from << " DPI failed";
            ASSERT_TRUE(LoadLook(movedUpName.c_str(), movedUp));
            ASSERT_TRUE(LoadLook(fromStartName.c_str(), startThere));
        }
        EXPECT_TRUE(SameLook(start, movedUp));
        if (from == 96) {
            EXPECT_TRUE(SameLook(startThere, moved));
        }
    }
}

}  // namespace
