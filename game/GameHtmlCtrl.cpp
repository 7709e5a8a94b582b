#include "game/GameHtmlCtrl.h"

#include "product/ClientPage.h"
#include "product/UserMessages.h"

#include <string>

CGameHtmlCtrl::CGameHtmlCtrl()
{
    SetOwnPageMaker([](NavigateFailure failure, UINT seconds, const std::wstring& retryAddress) {
        return MakeClientPage(failure, ClientPageLayout::kGamePage, seconds, retryAddress);
    });
}

void CGameHtmlCtrl::OnTitleChange(LPCWSTR lpszText)
{
    // The blank document under the client's own page has the engine's
    // title, the address; the caption keeps what the game said last.
    if (IsShowingOwnPage())
        return;
    const std::wstring title(lpszText ? lpszText : L"");
    PostText(GetParent(), WM_GAME_TITLE, title);
    if (m_pTrayTipOwner)
        m_pTrayTipOwner->SetTrayTip(title);
    CHtmlCtrl::OnTitleChange(lpszText);
}
