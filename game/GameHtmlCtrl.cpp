#include "game/GameHtmlCtrl.h"

#include "product/UserMessages.h"

#include <string>

void CGameHtmlCtrl::OnTitleChange(LPCWSTR lpszText)
{
    const std::wstring title(lpszText ? lpszText : L"");
    PostText(GetParent(), WM_GAME_TITLE, title);
    if (m_pTrayTipOwner)
        m_pTrayTipOwner->SetTrayTip(title);
    CHtmlCtrl::OnTitleChange(lpszText);
}
