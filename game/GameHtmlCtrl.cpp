#include "game/GameHtmlCtrl.h"

#include "product/ClientPage.h"
#include "product/UserMessages.h"

#include <string>
#include <utility>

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
    if (m_bTitleWaiting) {
        // The timer is set: the latest title wins.
        m_strWaitingTitle = title;
    } else {
        const ULONGLONG sincePosted = ::GetTickCount64() - m_titlePostedAt;
        if (m_bTitlePosted && sincePosted < kTitlePeriodMs && m_hWnd &&
            ::SetTimer(m_hWnd, kTitleTimerId, static_cast<UINT>(kTitlePeriodMs - sincePosted), nullptr)) {
            m_strWaitingTitle = title;
            m_bTitleWaiting = true;
        } else {
            // The first title after a quiet while, or one no timer could be set for.
            PostTitle(title);
        }
    }
    CHtmlCtrl::OnTitleChange(lpszText);
}

void CGameHtmlCtrl::PostTitle(const std::wstring& title)
{
    PostText(GetParent(), WM_GAME_TITLE, title);
    m_bTitlePosted = true;
    m_titlePostedAt = ::GetTickCount64();
}

bool CGameHtmlCtrl::OnTimerElapsed(UINT_PTR id)
{
    if (id != kTitleTimerId)
        return CHtmlCtrl::OnTimerElapsed(id);
    ::KillTimer(m_hWnd, kTitleTimerId);
    if (m_bTitleWaiting) {
        m_bTitleWaiting = false;
        PostTitle(std::exchange(m_strWaitingTitle, std::wstring()));
    }
    return true;
}

bool CGameHtmlCtrl::OnDestroy()
{
    // The window that would have shown it goes as well.
    if (m_bTitleWaiting)
        ::KillTimer(m_hWnd, kTitleTimerId);
    m_bTitleWaiting = false;
    m_strWaitingTitle = std::wstring();
    return CHtmlCtrl::OnDestroy();
}
