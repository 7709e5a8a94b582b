// The browser view as a dialog's child control: creation in place of a
// placeholder, the host flags and context menu, and an end that belongs to
// the dialog object.
#include "support/BrowserHost.h"
#include "support/MessagePump.h"
#include "test_resource.h"
#include "web/HtmlCtrl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int CountChildren(HWND hParent)
{
    // Counts direct children only: GW_CHILD gives the first one and GW_HWNDNEXT its siblings, so a
    // grandchild is not included. A parent without children gives 0.
    int count = 0;
    for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        ++count;
    return count;
}

class HtmlCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<HostDialog>();
        // A fatal failure in SetUp() makes the framework skip the test body, so the tests can use
        // the dialog without checking it.
        ASSERT_TRUE(dialog->Create());
    }

    // Held by pointer so that a test can end the dialog object itself with reset() and look at
    // what remains.
    std::unique_ptr<HostDialog> dialog;
};

TEST_F(HtmlCtrlTest, MissingPlaceholderCreatesNothing)
{
    const int children = CountChildren(dialog->m_hWnd);
    // The offset gives an id that the dialog is expected not to have. The checks below show that
    // the failed call left no window, no browser and no extra child, and that the real placeholder
    // is still there.
    EXPECT_FALSE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER + 77, dialog.get()));
    EXPECT_EQ(dialog->page.m_hWnd, nullptr);
    EXPECT_EQ(dialog->page.GetBrowser(), nullptr);
    EXPECT_EQ(CountChildren(dialog->m_hWnd), children);
    EXPECT_NE(dialog->GetDlgItem(IDC_TEST_PLACEHOLDER), nullptr);
}

TEST_F(HtmlCtrlTest, TakesThePlaceholdersIdRectangleAndStyle)
{
    const HWND hPlaceholder = dialog->GetDlgItem(IDC_TEST_PLACEHOLDER);
    ASSERT_NE(hPlaceholder, nullptr);
    // Style and rectangle are read ahead because a successful creation destroys the placeholder
    // window.
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(hPlaceholder, GWL_STYLE));
    RECT expected{};
    ::GetWindowRect(hPlaceholder, &expected);
    // Both rectangles go through the same conversion to the dialog's client coordinates, so they
    // can be compared directly.
    dialog->ScreenToClient(&expected);

    ASSERT_TRUE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER, dialog.get()));
    EXPECT_FALSE(::IsWindow(hPlaceholder));
    // The page has taken over the id, so the lookup that found the placeholder before now finds
    // the page.
    EXPECT_EQ(dialog->GetDlgItem(IDC_TEST_PLACEHOLDER), dialog->page.m_hWnd);
    EXPECT_EQ(dialog->page.GetParent(), dialog->m_hWnd);
    EXPECT_EQ(dialog->page.GetStyle(), style);
    EXPECT_NE(dialog->page.GetBrowser(), nullptr);
    RECT actual{};
    dialog->page.GetWindowRect(&actual);
    dialog->ScreenToClient(&actual);
    EXPECT_TRUE(::EqualRect(&actual, &expected));
}

TEST_F(HtmlCtrlTest, PagesGetNoBorderScrollBarsHelpMenuOrContextMenu)
{
    ASSERT_TRUE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER, dialog.get()));
    ComPtr<IDocHostUIHandler> pHandler = HostHandlerOf(dialog->page.GetBrowser());
    ASSERT_TRUE(pHandler);

    // The flags are added to what the browser asks with; nothing else changes.
    wchar_t css[] = L"body{}";
    DOCHOSTUIINFO info{sizeof(info), DOCHOSTUIFLAG_DIALOG, DOCHOSTUIDBLCLK_SHOWCODE, css, nullptr};
    EXPECT_EQ(pHandler->GetHostInfo(&info), S_OK);
    // DOCHOSTUIFLAG_DIALOG is 0x1, so the result is 0xF. A handler that assigned its flags instead
    // of adding them would give 0xE and fail.
    EXPECT_EQ(info.dwFlags, static_cast<DWORD>(DOCHOSTUIFLAG_DIALOG) | 0xEu);
    EXPECT_EQ(info.cbSize, sizeof(info));
    EXPECT_EQ(info.dwDoubleClick, static_cast<DWORD>(DOCHOSTUIDBLCLK_SHOWCODE));
    // Compares the pointer, not the text: the handler must leave the caller's buffer in place
    // rather than swap in a copy.
    EXPECT_EQ(info.pchHostCss, css);
    EXPECT_EQ(info.pchHostNS, nullptr);
    EXPECT_EQ(pHandler->GetHostInfo(nullptr), S_OK);

    POINT pt{10, 10};
    // S_OK tells the engine that the host has dealt with the menu, so it shows none of its own;
    // S_FALSE would let it appear.
    for (DWORD id : {CONTEXT_MENU_DEFAULT, CONTEXT_MENU_IMAGE, CONTEXT_MENU_CONTROL, CONTEXT_MENU_TEXTSELECT,
                     CONTEXT_MENU_ANCHOR})
        EXPECT_EQ(pHandler->ShowContextMenu(id, &pt, nullptr, nullptr), S_OK) << id;
}

// The dialog's window goes first and the objects later, as in the client:
// the control's window end must neither delete the member object nor keep
// the browser.
TEST_F(HtmlCtrlTest, DestroyingTheDialogWindowReleasesTheBrowserButKeepsTheObject)
{
    ASSERT_TRUE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER, dialog.get()));
    // Must be made while the browser exists, because GetBrowser() returns null once the window is
    // gone.
    BrowserReferences references(dialog->page);

    dialog->DestroyWindow();
    PumpPending();
    EXPECT_EQ(dialog->page.m_hWnd, nullptr);
    EXPECT_EQ(dialog->page.GetBrowser(), nullptr);
    references.ExpectAllReleased();
    // The page is a member and is destroyed here with its dialog. Had its window's end already
    // deleted it, this would destroy it a second time.
    dialog.reset();
}

TEST_F(HtmlCtrlTest, DestroyingTheObjectsWithTheWindowsAliveReleasesEverything)
{
    ASSERT_TRUE(dialog->page.CreateFromPlaceholder(IDC_TEST_PLACEHOLDER, dialog.get()));
    BrowserReferences references(dialog->page);
    // The handles are copied out because the objects that hold them no longer exist after reset().
    const HWND hPage = dialog->page.m_hWnd;
    const HWND hDialog = dialog->m_hWnd;

    // No DestroyWindow() comes first, so the destructors alone have to end both windows and let go
    // of the browser.
    dialog.reset();
    PumpPending();
    EXPECT_FALSE(::IsWindow(hPage));
    EXPECT_FALSE(::IsWindow(hDialog));
    references.ExpectAllReleased();
}

}  // namespace
