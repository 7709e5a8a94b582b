// The login page. It reports every completed document to the window it is
// given and turns the portal's navigation to the game address into the
// hand-over, reported to the same window.
#pragma once

#include "web/HtmlCtrl.h"

class CLoginHtmlCtrl : public CHtmlCtrl {
public:
    // Shows the client's own page, laid out for the login window's page
    // area, when the portal cannot be reached.
    CLoginHtmlCtrl();

    // Where WM_LOGIN_PAGE_LOADED and WM_GAME_HANDOVER go; none until set.
    void SetReportWindow(HWND hWnd) { m_hReportWnd = hWnd; }

    // A navigation of the page or of any frame whose address, lower-cased,
    // contains the hand-over marker is cancelled; when that lower-cased
    // address is a web address, it is posted to the report window as
    // WM_GAME_HANDOVER, and the page tries nothing again from then on.
    void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                           const std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel) override;
    void OnDocumentComplete(LPCWSTR lpszURL) override;
    // A window the page asks for at an address carrying the marker is the
    // hand-over all the same: the game address, with the player's session
    // in it, never goes to the default browser.
    void OnNewWindowRequested(LPCWSTR lpszURL) override;

private:
    // True when the address carries the marker: it is handed over (a web
    // address) or dropped (anything else), and goes nowhere else.
    bool TakeHandOver(LPCWSTR lpszURL);

    HWND m_hReportWnd = nullptr;
};
