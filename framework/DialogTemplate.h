// A dialog template of the program's resources, taken apart so that a dialog
// can be made first without its controls and be given them later, each made
// as the dialog manager would have made it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CDialogTemplate {
public:
    // Reads template nIDTemplate (an extended one) from hInstance; false when
    // there is none or it cannot be read, and the object stays empty.
    bool Load(HINSTANCE hInstance, UINT nIDTemplate);

    // The dialog alone, its controls left out; null before a Load.
    const DLGTEMPLATE* WithoutControls() const;
    // How many controls the template holds.
    size_t ControlCount() const { return m_controls.size(); }
    // Makes the template's controls in the dialog hDlg (made from
    // WithoutControls), in the template's order, with its font, and makes
    // its default push button the dialog's default; the count made.
    size_t CreateControls(HWND hDlg) const;

private:
    struct Control {
        DWORD exStyle = 0;
        DWORD style = 0;
        RECT rcDialogUnits{};
        DWORD id = 0;
        // A class or title given as a number leaves its string empty.
        std::wstring className;
        WORD classAtom = 0;
        std::wstring title;
        WORD titleOrdinal = 0;
        std::vector<BYTE> creationData;
    };

    HINSTANCE m_hInstance = nullptr;
    // DWORD-aligned, as the dialog manager needs it.
    std::vector<DWORD> m_dialogAlone;
    std::vector<Control> m_controls;
};
