// The game page: a browser control that passes every new page title on to
// its parent window's caption and to the tray icon's tip.
#pragma once

#include "product/TrayTipOwner.h"
#include "web/HtmlCtrl.h"

class CGameHtmlCtrl : public CHtmlCtrl {
public:
    // Whose tray icon shows the title; none until set.
    void SetTrayTipOwner(ITrayTipOwner* pOwner) { m_pTrayTipOwner = pOwner; }
    void OnTitleChange(LPCWSTR lpszText) override;

private:
    ITrayTipOwner* m_pTrayTipOwner = nullptr;
};
