// The scale a child asks its parent for: a dialog answers with the Dpi() it
// follows, which a change of scale reaches before the window's own answer
// does; a window that is no dialog answers 0, so the child keeps its own.
#include "framework/Dialog.h"
#include "framework/Dpi.h"
#include "test_resource.h"

#include <gtest/gtest.h>

namespace {

UINT AskDpi(HWND hWnd) { return static_cast<UINT>(::SendMessageW(hWnd, CDialog::DpiQueryMessage(), 0, 0)); }

TEST(DialogDpiQuery, ADialogAnswersTheScaleItFollowsAndOtherWindowsAnswerNothing)
{
    ASSERT_NE(0u, CDialog::DpiQueryMessage());
    EXPECT_EQ(CDialog::DpiQueryMessage(), CDialog::DpiQueryMessage());

    CDialog dlg(IDD_TEST_DIALOG);
    ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, nullptr));
    EXPECT_EQ(dlg.Dpi(), AskDpi(dlg.m_hWnd));

    // A move to another monitor: the window's own answer has not changed
    // here, the dialog's has.
    const UINT otherDpi = GetDpiForWindowOr96(dlg.m_hWnd) == 144 ? 192 : 144;
    RECT rcSuggested{};
    dlg.GetWindowRect(&rcSuggested);
    dlg.SendMessage(WM_DPICHANGED, MAKEWPARAM(otherDpi, otherDpi), reinterpret_cast<LPARAM>(&rcSuggested));
    ASSERT_EQ(otherDpi, dlg.Dpi());
    EXPECT_EQ(otherDpi, AskDpi(dlg.m_hWnd));

    // The dialog's own controls, bound or not, are no dialogs.
    const HWND hButton = dlg.GetDlgItem(IDC_TEST_BUTTON);
    ASSERT_NE(nullptr, hButton);
    EXPECT_EQ(0u, AskDpi(hButton));
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, L"STATIC", L"", WS_POPUP, RECT{0, 0, 20, 20}, nullptr, 0));
    EXPECT_EQ(0u, AskDpi(plain.m_hWnd));
}

}  // namespace
