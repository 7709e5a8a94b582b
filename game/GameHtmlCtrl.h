// The game page: a browser control that passes every new page title on to
// its parent window's caption and to the tray icon's tip; the client's own
// page, shown while the portal cannot be reached, changes neither.
#pragma once

#include "product/TrayTipOwner.h"
#include "web/HtmlCtrl.h"

class CGameHtmlCtrl : public CHtmlCtrl {
public:
    // Shows the client's own page, laid out for the game page, when the
    // portal cannot be reached.
    CGameHtmlCtrl();

    // Whose tray icon shows the title; none until set.
    void SetTrayTipOwner(ITrayTipOwner* pOwner) { m_pTrayTipOwner = pOwner; }
    void OnTitleChange(LPCWSTR lpszText) override;

private:
    ITrayTipOwner* m_pTrayTipOwner = nullptr;
};
