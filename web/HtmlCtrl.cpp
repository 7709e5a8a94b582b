#include "web/HtmlCtrl.h"

#include "framework/Diagnostics.h"
#include "framework/PrivateMessages.h"
#include "web/WebAddress.h"

#include <objbase.h>

#include <utility>

namespace {

// WM_APP_SHOW_OWN_PAGE and WM_APP_RETRY_PAGE are posted to the control's
// own window, so that nothing navigates from inside the browser's event
// that asked for it.
constexpr UINT_PTR kRetryTimerId = 0x7279;
constexpr UINT_PTR kTryBoundTimerId = 0x7462;
// What a try that ran out counts as: the engine's own time-out.
constexpr DWORD kTryTimedOut = 0x800C000B;  // INET_E_CONNECTION_TIMEOUT

// Seconds from a failure to the next try: the first tries come soon, for a
// portal that was only a moment away; then once a minute, which a portal
// back from maintenance waits for at most that long.
constexpr UINT kRetryDelaysSeconds[] = {5, 10, 20, 40, 60};
constexpr UINT kRetryDelayCount = sizeof(kRetryDelaysSeconds) / sizeof(kRetryDelaysSeconds[0]);

// The document the client's own page is loaded into.
const wchar_t kBlankAddress[] = L"about:blank";

bool IsBlank(LPCWSTR lpszURL) { return lpszURL && ::lstrcmpiW(lpszURL, kBlankAddress) == 0; }

// An address that only this control knows, for the retry link: a page of
// the portal cannot guess it, and the engine is never asked to open it.
std::wstring MakeRetryAddress()
{
    GUID guid{};
    ::CoCreateGuid(&guid);
    const unsigned char* pBytes = reinterpret_cast<const unsigned char*>(&guid);
    static const wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring address = L"about:retry-";
    for (size_t i = 0; i < sizeof(guid); ++i) {
        address += kDigits[pBytes[i] >> 4];
        address += kDigits[pBytes[i] & 0xF];
    }
    return address;
}

}  // namespace

CHtmlCtrl::CHtmlCtrl()
    : m_failure(NavigateFailure::kNone),
      m_nFailures(0),
      m_nNextDelayMs(0),
      m_bOwnPageShown(false),
      m_bOwnPagePending(false),
      m_bAwaitingOwnPage(false),
      m_bRetriesEnded(false),
      m_bTryWatched(false),
      m_bTryPosted(false),
      m_bStoppingTry(false),
      m_bTryStopped(false),
      m_bCertificateRefused(false),
      m_nTryBoundMs(kTryBoundMs),
      m_strRetryAddress(MakeRetryAddress()),
      m_pRetryClock(nullptr)
{
}

CHtmlCtrl::~CHtmlCtrl()
{
    // The network list must not call into a control that is gone.
    m_pRetryClock = nullptr;
    ClearRetries();
}

BOOL CHtmlCtrl::CreateFromPlaceholder(UINT nID, CWnd* pParent)
{
    if (!pParent || !pParent->GetSafeHwnd())
        return FALSE;
    const HWND hPlaceholder = pParent->GetDlgItem(static_cast<int>(nID));
    if (!hPlaceholder)
        return FALSE;

    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hPlaceholder, GWL_STYLE));
    RECT rect{};
    ::GetWindowRect(hPlaceholder, &rect);
    pParent->ScreenToClient(&rect);
    ::DestroyWindow(hPlaceholder);

    return Create(nullptr, nullptr, dwStyle, rect, pParent, nID, nullptr);
}

LRESULT CHtmlCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_APP_SHOW_OWN_PAGE:
        ShowOwnPage();
        return 0;
    case WM_APP_RETRY_PAGE:
        RetryNow();
        return 0;
    default:
        break;
    }
    return CHtmlView::WindowProc(message, wParam, lParam);
}

// The control gives WM_DESTROY no processing at all, not even the default.
// The browser is still released: when the window is finally gone
// (WM_NCDESTROY, handled by the view) or with the object, whichever is first.
// A page whose window goes tries nothing more.
bool CHtmlCtrl::OnDestroy()
{
    EndRetries();
    return true;
}

bool CHtmlCtrl::OnTimerElapsed(UINT_PTR id)
{
    if (id == kTryBoundTimerId) {
        ::KillTimer(m_hWnd, kTryBoundTimerId);
        OnTryBoundPassed();
        return true;
    }
    if (id != kRetryTimerId)
        return CHtmlView::OnTimerElapsed(id);
    ::KillTimer(m_hWnd, kRetryTimerId);
    OnRetryDue();
    return true;
}

void CHtmlCtrl::PostNcDestroy() {}

HRESULT CHtmlCtrl::OnShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) { return S_OK; }

HRESULT CHtmlCtrl::OnGetHostInfo(DOCHOSTUIINFO* pInfo)
{
    if (pInfo)
        pInfo->dwFlags |= DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO;
    return S_OK;
}

// The engine would reload the client's own page, which stands for nothing.
BOOL CHtmlCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5 && IsRetrying()) {
        RetryNow();
        return TRUE;
    }
    return CHtmlView::PreTranslateMessage(pMsg);
}

void CHtmlCtrl::OpenPage(const std::wstring& address)
{
    // The page stands for this address from now on: a try of the last one
    // that is still due would take the player back there.
    ClearRetries();
    m_strHomeAddress = address;
    m_strNextTryAddress.clear();
    Navigate2(address);
}

void CHtmlCtrl::Reload()
{
    if (IsRetrying())
        RetryNow();
    else
        Refresh2(REFRESH_COMPLETELY);
}

void CHtmlCtrl::OnBeforeNavigate2(LPCWSTR lpszURL, DWORD, LPCWSTR, const std::vector<BYTE>&, LPCWSTR,
                                  BOOL* pbCancel)
{
    if (!lpszURL || ::lstrcmpiW(lpszURL, m_strRetryAddress.c_str()) != 0)
        return;
    if (pbCancel)
        *pbCancel = TRUE;
    if (m_hWnd)
        TraceIfZero(::PostMessageW(m_hWnd, WM_APP_RETRY_PAGE, 0, 0), L"PostMessageW, a retry");
}

void CHtmlCtrl::OnNavigateError(LPCWSTR lpszURL, DWORD dwStatus, BOOL bTopLevel, BOOL* pbCancel)
{
    // A frame's failure is its page's business.
    if (!bTopLevel)
        return;
    const bool bCertificateRefused = m_bCertificateRefused;
    EndTryWatch();
    // What the engine reports of a try the bound stopped, at once or later,
    // is no failure of its own: that one was counted when it ran out.
    if (m_bStoppingTry || (m_bTryStopped && lpszURL && m_strTryAddress == lpszURL)) {
        if (pbCancel)
            *pbCancel = TRUE;
        return;
    }
    // The blank document the client's own page goes into is no try of the
    // portal's, whatever the engine says of it: counting it would answer
    // the client's page with itself, over and over.
    if (!m_ownPageMaker || m_bRetriesEnded || !m_hWnd || IsBlank(lpszURL))
        return;
    NavigateFailure failure = ClassifyNavigateError(dwStatus);
    // However the engine reports a navigation the site stopped at its
    // certificate, it is a certificate failure.
    if (bCertificateRefused)
        failure = NavigateFailure::kCertificate;
    if (failure == NavigateFailure::kNone)
        return;
    if (pbCancel)
        *pbCancel = TRUE;
    const std::wstring address(lpszURL ? lpszURL : L"");
    Fail(address, failure, m_bTryPosted && (address.empty() || address == m_strTryAddress));
}

void CHtmlCtrl::Fail(const std::wstring& address, NavigateFailure failure, bool bPosted)
{
    const std::wstring next = TryAddressAfter(address, bPosted);
    if (!next.empty())
        m_strNextTryAddress = next;
    m_failure = failure;
    m_nNextDelayMs = kRetryDelaysSeconds[m_nFailures < kRetryDelayCount ? m_nFailures : kRetryDelayCount - 1] * 1000;
    if (m_nFailures < kRetryDelayCount)
        ++m_nFailures;
    StartWait(m_nNextDelayMs);
    WatchNetwork();
    m_bOwnPagePending = true;
    TraceIfZero(::PostMessageW(m_hWnd, WM_APP_SHOW_OWN_PAGE, 0, 0), L"PostMessageW, the client's own page");
}

// A try is made on the client's own authority, with nobody's click behind
// it: it opens only a web address, and never sends a form's data again
// (a log-in or a payment sent twice), so those go back to the page the
// control stands for.
std::wstring CHtmlCtrl::TryAddressAfter(const std::wstring& address, bool bPosted) const
{
    if (!bPosted && IsWebAddress(address))
        return address;
    if (IsWebAddress(m_strHomeAddress))
        return m_strHomeAddress;
    return std::wstring();
}

void CHtmlCtrl::OnTopLevelNavigationStarting(LPCWSTR lpszURL, bool bPosted)
{
    m_bCertificateRefused = false;
    const std::wstring address(lpszURL ? lpszURL : L"");
    const bool bWeb = IsWebAddress(address);
    // The client's own page goes into a blank document after a try that
    // ran out: only the next web navigation is another try.
    if (bWeb)
        m_bTryStopped = false;
    else if (m_bTryStopped)
        return;
    m_strTryAddress = bWeb ? address : std::wstring();
    m_bTryPosted = bWeb && bPosted;
    if (!m_ownPageMaker || m_bRetriesEnded || !bWeb) {
        EndTryWatch();
        return;
    }
    WatchTry();
}

void CHtmlCtrl::OnTopLevelNavigateComplete(LPCWSTR) { EndTryWatch(); }

void CHtmlCtrl::OnCertificateRefused(DWORD) { m_bCertificateRefused = true; }

void CHtmlCtrl::WatchTry()
{
    if (!m_hWnd)
        return;
    m_bTryWatched = TraceIfZero(::SetTimer(m_hWnd, kTryBoundTimerId, m_nTryBoundMs, nullptr),
                                L"SetTimer, the bound of a try") != 0;
}

void CHtmlCtrl::EndTryWatch()
{
    if (m_bTryWatched && m_hWnd)
        ::KillTimer(m_hWnd, kTryBoundTimerId);
    m_bTryWatched = false;
}

void CHtmlCtrl::OnTryBoundPassed()
{
    if (!m_bTryWatched)
        return;
    const bool bCertificateRefused = m_bCertificateRefused;
    EndTryWatch();
    if (!m_ownPageMaker || m_bRetriesEnded || !m_hWnd)
        return;
    TraceW(L"a try of the page went unanswered for ", m_nTryBoundMs, L" ms: stopped");
    m_bStoppingTry = true;
    m_bTryStopped = true;
    Stop();
    m_bStoppingTry = false;
    Fail(m_strTryAddress,
         bCertificateRefused ? NavigateFailure::kCertificate : ClassifyNavigateError(kTryTimedOut), m_bTryPosted);
}

void CHtmlCtrl::ShowOwnPage()
{
    if (!m_bOwnPagePending || !IsRetrying() || !m_ownPageMaker)
        return;
    m_bOwnPagePending = false;
    m_strOwnPage = m_ownPageMaker(m_failure, m_nNextDelayMs / 1000, m_strRetryAddress);
    m_bOwnPageShown = true;
    m_bAwaitingOwnPage = true;
    Navigate2(kBlankAddress);
}

void CHtmlCtrl::OnTopLevelDocumentComplete(LPCWSTR lpszURL)
{
    EndTryWatch();
    if (IsBlank(lpszURL)) {
        // The blank document the client's own page goes into is there.
        if (m_bAwaitingOwnPage) {
            m_bAwaitingOwnPage = false;
            LoadDocumentText(m_strOwnPage);
        }
        if (IsRetrying())
            return;
    }
    ClearRetries();
}

void CHtmlCtrl::OnRetryDue() { RetryNow(); }

void CHtmlCtrl::RetryNow()
{
    if (!IsRetrying() || m_bRetriesEnded || m_strNextTryAddress.empty())
        return;
    StopWait();
    m_bOwnPageShown = false;
    m_bOwnPagePending = false;
    m_bAwaitingOwnPage = false;
    Navigate2(m_strNextTryAddress);
}

void CHtmlCtrl::ClearRetries()
{
    m_failure = NavigateFailure::kNone;
    m_nFailures = 0;
    m_bOwnPageShown = false;
    m_bOwnPagePending = false;
    m_bAwaitingOwnPage = false;
    StopWait();
    ComPtr<CNetworkWatch> pWatch(std::move(m_pNetworkWatch));
    if (pWatch)
        pWatch->Stop();
}

void CHtmlCtrl::EndRetries()
{
    m_bRetriesEnded = true;
    EndTryWatch();
    ClearRetries();
}

void CHtmlCtrl::StartWait(UINT delayMs)
{
    if (m_pRetryClock)
        m_pRetryClock->Start(delayMs);
    else if (m_hWnd)
        TraceIfZero(::SetTimer(m_hWnd, kRetryTimerId, delayMs, nullptr), L"SetTimer, the next try");
}

void CHtmlCtrl::StopWait()
{
    if (m_pRetryClock)
        m_pRetryClock->Stop();
    else if (m_hWnd)
        ::KillTimer(m_hWnd, kRetryTimerId);
}

void CHtmlCtrl::WatchNetwork()
{
    if (!m_pNetworkWatch)
        m_pNetworkWatch = CNetworkWatch::Start([this] { RetryNow(); }, m_pNetworkList.get());
}

