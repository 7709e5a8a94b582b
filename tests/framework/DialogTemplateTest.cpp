// A dialog made without its template's controls and given them afterwards
// has the children the dialog manager would have made: the same windows, in
// the same order, of the same classes, styles, places, texts and font, and
// the same default button.
#include "framework/DialogTemplate.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Returning FALSE leaves each message to the dialog manager, so the two dialogs compared below
// differ only in how their controls were made.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

struct ChildLook {
    int id;
    std::wstring className;
    std::wstring text;
    LONG style;
    LONG exStyle;
    // In the dialog's client coordinates, so that it does not matter where on the screen each
    // dialog stands.
    RECT rc;
    LOGFONTW font;
};

// Walks the children from the top of the Z order down. The position in the result is therefore the
// Z order, and comparing two lists index by index compares the order too.
std::vector<ChildLook> ChildrenOf(HWND hDlg)
{
    std::vector<ChildLook> children;
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        ChildLook look{};
        look.id = ::GetDlgCtrlID(hChild);
        wchar_t text[256] = {};
        ::GetClassNameW(hChild, text, ARRAYSIZE(text));
        look.className = text;
        // The buffer still holds the class name, which must not pass for the text of a control
        // that has none.
        text[0] = 0;
        ::GetWindowTextW(hChild, text, ARRAYSIZE(text));
        look.text = text;
        look.style = ::GetWindowLongW(hChild, GWL_STYLE);
        look.exStyle = ::GetWindowLongW(hChild, GWL_EXSTYLE);
        ::GetWindowRect(hChild, &look.rc);
        ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&look.rc), 2);
        // A control that uses the system font answers null; its font then stays all zero, as
        // ChildLook was initialised.
        if (auto hFont = reinterpret_cast<HFONT>(::SendMessageW(hChild, WM_GETFONT, 0, 0)))
            ::GetObjectW(hFont, sizeof(look.font), &look.font);
        children.push_back(look);
    }
    return children;
}

TEST(DialogTemplateTest, ControlsMadeLaterAreTheOnesTheDialogManagerMakes)
{
    const HINSTANCE hInstance = ::GetModuleHandleW(nullptr);
    for (const UINT id : {IDD_LOGIN_DIALOG, IDD_LOGIN_PAGE, IDD_GAME_DIALOG}) {
        SCOPED_TRACE(id);
        // The reference: the dialog manager makes this one with its controls in a single step.
        HWND hWhole = ::CreateDialogParamW(hInstance, MAKEINTRESOURCEW(id), nullptr, PlainDialogProc, 0);
        ASSERT_NE(nullptr, hWhole);
        CDialogTemplate dialogTemplate;
        ASSERT_TRUE(dialogTemplate.Load(hInstance, id));
        HWND hAlone =
            ::CreateDialogIndirectParamW(hInstance, dialogTemplate.WithoutControls(), nullptr, PlainDialogProc, 0);
        ASSERT_NE(nullptr, hAlone);
        EXPECT_EQ(nullptr, ::GetWindow(hAlone, GW_CHILD));

        const std::vector<ChildLook> expected = ChildrenOf(hWhole);
        // An empty reference would let the loop below pass without comparing anything.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(expected.size(), dialogTemplate.CreateControls(hAlone));
        const std::vector<ChildLook> made = ChildrenOf(hAlone);
        // Has to stop the test on a mismatch, since the loop indexes both lists with one counter.
        ASSERT_EQ(expected.size(), made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(expected[i].id);
            EXPECT_EQ(expected[i].id, made[i].id);
            EXPECT_EQ(expected[i].className, made[i].className);
            EXPECT_EQ(expected[i].text, made[i].text);
            EXPECT_EQ(expected[i].style, made[i].style);
            EXPECT_EQ(expected[i].exStyle, made[i].exStyle);
            EXPECT_TRUE(::EqualRect(&expected[i].rc, &made[i].rc));
            EXPECT_EQ(expected[i].font.lfHeight, made[i].font.lfHeight);
            EXPECT_EQ(std::wstring(expected[i].font.lfFaceName), std::wstring(made[i].font.lfFaceName));
        }
        // The answer holds the default button's id together with a flag that there is one, so a
        // missing default button shows up as well.
        EXPECT_EQ(::SendMessageW(hWhole, DM_GETDEFID, 0, 0), ::SendMessageW(hAlone, DM_GETDEFID, 0, 0));
        ::DestroyWindow(hAlone);
        ::DestroyWindow(hWhole);
    }
}

TEST(DialogTemplateTest, ATemplateThatIsNotThereLeavesNothingToMake)
{
    CDialogTemplate dialogTemplate;
    // After a failed Load the object can still be asked: it gives a null template and a count of
    // zero.
    EXPECT_FALSE(dialogTemplate.Load(::GetModuleHandleW(nullptr), 0x7FF0));
    EXPECT_EQ(nullptr, dialogTemplate.WithoutControls());
    EXPECT_EQ(0u, dialogTemplate.ControlCount());
}

}  // namespace
