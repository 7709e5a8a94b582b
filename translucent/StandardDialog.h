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

protected:
    // The translucent dialog below places and sizes this one, at every DPI.
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override {}

    COLORREF m_colorKey;
    CBrush m_bkBrush;
};
