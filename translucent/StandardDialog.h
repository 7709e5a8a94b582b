// An opaque dialog laid exactly over a translucent dialog to carry real
// child windows. Its background is painted in a key colour that the system
// makes invisible and lets the mouse pass through.
#pragma once

#include "framework/Brush.h"
#include "framework/Dialog.h"

class CStandardDialog : public CDialog {
public:
    CStandardDialog(UINT nIDTemplate, CWnd* pParentWnd);
    ~CStandardDialog() override;

    BOOL OnInitDialog() override;
    // Close the translucent dialog below first, then the default handling.
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The translucent dialog below has moved to dpi. Its DPI is the one
    // this dialog is drawn and laid out for, and what its own windows (the
    // browser host) ask for: the scale tells this window nothing of itself
    // when the change is not the system's.
    void FollowDpi(UINT dpi) { SetDpi(dpi); }

protected:
    // The translucent dialog below places and sizes this one, at every DPI.
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override {}

    COLORREF m_colorKey;
    CBrush m_bkBrush;
};
