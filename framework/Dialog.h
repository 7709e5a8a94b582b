// A modeless dialog created from a dialog template of the program's resources.
#pragma once

#include "framework/Wnd.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window from the template; OnInitDialog runs inside this call.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create();

    virtual BOOL OnInitDialog();
    // Enter (IDOK) takes the data back from the controls, then hides the
    // dialog; Escape (IDCANCEL) only hides it.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    // The DPI the window is laid out and drawn for: the one it is expected
    // at until it exists, then its own, following every change of scale.
    UINT Dpi() const { return m_nDpi; }
    // Sent to a window, answered by a dialog with its Dpi() and by any other
    // window with 0: how a child that draws for its dialog's scale learns
    // it without looking the dialog's object up. Registered by name, since
    // the answer must mean the same to every window it may reach.
    static UINT DpiQueryMessage();

    // Whether the template's controls are still to be made (see
    // DeferTemplateControls).
    bool TemplateControlsPending() const { return m_bControlsPending; }
    // Makes the template's controls of a dialog created without them, then
    // attaches them (data exchange); nothing where they exist already.
    BOOL CreateTemplateControls();

protected:
    // The window's scale changed to dpi, which Dpi() already tells; the
    // system suggests rcSuggested (screen coordinates) for the window. By
    // default the window takes the suggested rectangle.
    virtual void OnDpiChanged(UINT dpi, const RECT& rcSuggested);
    // The DPI the window is expected at before it exists, or found at when
    // it is made.
    void SetDpi(UINT dpi) { m_nDpi = dpi; }
    // The window's rectangle, or the one it is restored to while minimised.
    RECT RestoredRect() const;
    // Puts the window at rcWindow, or while it is minimised makes rcWindow
    // the place it is restored to: moving a minimised window would only move
    // its minimised self.
    void MoveRestoredRect(const RECT& rcWindow);
    // The next Create makes the dialog without its template's controls:
    // OnInitDialog runs without them, and nothing is attached until
    // CreateTemplateControls makes them. For a dialog whose look does not
    // come from its controls' windows.
    void DeferTemplateControls() { m_bDeferControls = true; }

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    // A remote session can change the scale without a DPI message: the
    // window's DPI is asked again, and where it changed the window is scaled
    // about its top-left corner, as the system scales one it moves between
    // monitors.
    void OnDisplayChange();

    UINT m_nDpi;

    bool m_bDeferControls = false;
    bool m_bControlsPending = false;
};
