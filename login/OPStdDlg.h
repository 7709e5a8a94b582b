// The login page's companion dialog: carries the login page control over the
// login window's central panel, keeps right clicks away from the page and
// gives Enter to the page rather than to the dialog.
#pragma once

#include "login/LoginHtmlCtrl.h"
#include "translucent/StandardDialog.h"

class COPStdDlg : public CStandardDialog {
public:
    explicit COPStdDlg(CWnd* pParent);
    ~COPStdDlg() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    // Creates the login page control in place of its placeholder, which the
    // login window has already put where the page goes. Creating the browser
    // is the slowest step of start-up, so it is not part of the dialog's own.
    BOOL CreateLoginPage();
    // Enter and Escape close nothing: the page is all there is.
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CLoginHtmlCtrl m_browser;
};
