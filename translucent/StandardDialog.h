// An opaque dialog laid exactly over a translucent dialog to carry real
// child windows. Its background is painted in a key colour that the system
// makes invisible and lets the mouse pass through.
#pragma once

#include "framework/Brush.h"
#include "framework/Dialog.h"

#include <functional>
#include <utility>

class CStandardDialog : public CDialog {
public:
    CStandardDialog(UINT nIDTemplate, CWnd* pParentWnd);
    ~CStandardDialog() override;

    BOOL OnInitDialog() override;
    // Close the translucent dialog below first, then the default handling.
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    COLORREF GetColorKey() const { return m_colorKey; }
    // Called while the dialog is still on the screen and about to be hidden:
    // the window below must show what the dialog's children covered.
    void SetHidingHandler(std::function<void()> handler) { m_onHiding = std::move(handler); }

protected:
    COLORREF m_colorKey;
    CBrush m_bkBrush;

private:
    std::function<void()> m_onHiding;
};
