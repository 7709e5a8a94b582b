#include "login/LoginHtmlCtrl.h"

#include "product/ClientPage.h"
#include "product/UiTexts.h"
#include "product/UserMessages.h"
#include "web/WebAddress.h"

#include <climits>
#include <string>

namespace {

// Locale-independent, so the result does not depend on the user's language
// settings (a Turkish "I" must not turn into a dotless "ı").
void LowerCaseInPlace(std::wstring& text)
{
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX))
        return;
    const int length = static_cast<int>(text.size());
    std::wstring lowered(text.size(), L'\0');
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), length, &lowered[0], length, nullptr,
                        nullptr, 0) == length) {
        text.swap(lowered);
        return;
    }
    ::CharLowerBuffW(&text[0], static_cast<DWORD>(text.size()));
}

}  // namespace

CLoginHtmlCtrl::CLoginHtmlCtrl()
{
    SetOwnPageMaker([](NavigateFailure failure, UINT seconds, const std::wstring& retryAddress) {
        return MakeClientPage(failure, ClientPageLayout::kLoginArea, seconds, retryAddress);
    });
}

void CLoginHtmlCtrl::OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                                       const std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel)
{
    if (TakeHandOver(lpszURL)) {
        if (pbCancel)
            *pbCancel = TRUE;
        return;
    }
    CHtmlCtrl::OnBeforeNavigate2(lpszURL, nFlags, lpszTargetFrameName, baPostedData, lpszHeaders, pbCancel);
}

void CLoginHtmlCtrl::OnNewWindowRequested(LPCWSTR lpszURL)
{
    if (!TakeHandOver(lpszURL))
        CHtmlCtrl::OnNewWindowRequested(lpszURL);
}

bool CLoginHtmlCtrl::TakeHandOver(LPCWSTR lpszURL)
{
    std::wstring address(lpszURL ? lpszURL : L"");
    if (address.size() <= g_strHandOverMarker.size())
        return false;
    LowerCaseInPlace(address);
    if (address.find(g_strHandOverMarker) == std::wstring::npos)
        return false;
    // The game window opens what it is handed on the client's own
    // authority, and any frame of the portal page can carry the marker:
    // only a web address is handed over, anything else (file:, res:, mk:,
    // javascript:) opens nowhere.
    if (IsWebAddress(address)) {
        // The player is on the way to the game: the login page, hidden
        // from now on, has nothing left to reach.
        EndRetries();
        PostText(m_hReportWnd, WM_GAME_HANDOVER, address);
    }
    return true;
}

void CLoginHtmlCtrl::OnDocumentComplete(LPCWSTR lpszURL)
{
    CHtmlCtrl::OnDocumentComplete(lpszURL);
    if (m_hReportWnd)
        ::PostMessageW(m_hReportWnd, WM_LOGIN_PAGE_LOADED, 0, 0);
}
