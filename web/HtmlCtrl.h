// A browser view used as an ordinary child control of a dialog: created in
// place of a placeholder control, owned by its dialog object, and showing
// pages without border, scroll bars, help menu or context menu.
//
// When the page cannot reach the portal (a counted NavigateError of the page
// itself, see web/NavigateErrors.h, or a try the server has not answered
// within its bound), the control cancels the engine's error page and shows
// the client's own in its place, then tries again by itself: 5, 10, 20 and
// 40 seconds later, then every minute, and at once when the system says the
// network is back. The page's retry link, F5 and Reload try at once as
// well. A page that loads ends the tries. A try goes to the web address
// that failed; a form's data is never sent again, and an address that is
// not a web address is never opened again: those tries load the page the
// control was opened on (OpenPage) afresh.
#pragma once

#include "web/HtmlView.h"
#include "web/NetworkWatch.h"
#include "web/NavigateErrors.h"
#include "web/RetryClock.h"

#include <functional>
#include <string>

class CHtmlCtrl : public CHtmlView {
public:
    // The client's own page for a failure, with the seconds until the next
    // try and the address of its retry link.
    using OwnPageMaker = std::function<std::wstring(NavigateFailure failure, UINT secondsToNextTry,
                                                    const std::wstring& retryAddress)>;

    CHtmlCtrl();
    ~CHtmlCtrl() override;

    // Replaces the parent's child nID by the control, with the child's id,
    // style and rectangle. FALSE, creating nothing, when there is no such
    // child; otherwise the result of Create.
    BOOL CreateFromPlaceholder(UINT nID, CWnd* pParent);

    // Navigates to the page the control stands for (the login page, the
    // game page): where a try goes when the address that failed is not one
    // to try again.
    void OpenPage(const std::wstring& address);

    // Without a maker the control leaves every failure to the engine.
    void SetOwnPageMaker(OwnPageMaker maker) { m_ownPageMaker = std::move(maker); }
    // Reloads the page without the cache; after a failure, tries the
    // failed address instead, since the page shown is the client's own.
    void Reload();
    // No tries from now on, for good (the page has handed over, or its
    // window is going).
    void EndRetries();
    // A failure is waiting for its next try: the client's own page stands
    // for the failed address.
    bool IsRetrying() const { return m_failure != NavigateFailure::kNone; }
    // The client's own page is what the control shows, or is loading.
    bool IsShowingOwnPage() const { return m_bOwnPageShown; }

    // The wait is over: the next try is due.
    void OnRetryDue();
    // A try's bound has passed (the control's timer calls it).
    void OnTryBoundPassed();

    // A try the server has not answered within this long is stopped and
    // counted as a time-out: a portal that accepts and never answers (a
    // hotel's network that swallows packets, a server stuck under load)
    // must not stop the tries for good. The engine's own time-outs run to
    // minutes.
    static const UINT kTryBoundMs = 30000;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The object belongs to its dialog: the window's end does not delete it.
    void PostNcDestroy() override;
    HRESULT OnShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved, IDispatch* pdispReserved) override;
    HRESULT OnGetHostInfo(DOCHOSTUIINFO* pInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The retry link is the control's alone: it never leaves the control.
    void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                           const std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel) override;
    void OnNavigateError(LPCWSTR lpszURL, DWORD dwStatus, BOOL bTopLevel, BOOL* pbCancel) override;
    void OnTopLevelDocumentComplete(LPCWSTR lpszURL) override;
    void OnTopLevelNavigationStarting(LPCWSTR lpszURL, bool bPosted) override;
    void OnTopLevelNavigateComplete(LPCWSTR lpszURL) override;
    void OnCertificateRefused(DWORD dwProblem) override;

protected:
    // The control gives WM_DESTROY no processing at all, not even the
    // view's: see HtmlCtrl.cpp.
    bool OnDestroy() override;
    bool OnTimerElapsed(UINT_PTR id) override;

private:
    friend class CHtmlCtrlTestPeer;

    void RetryNow();
    // The page loaded: no failure waits any more.
    void ClearRetries();
    void StartWait(UINT delayMs);
    void StopWait();
    void WatchNetwork();
    void ShowOwnPage();
    // The page failed: the client's own page follows, and the next try waits.
    void Fail(const std::wstring& address, NavigateFailure failure, bool bPosted);
    // Where a try goes after a failure of address: empty when nowhere.
    std::wstring TryAddressAfter(const std::wstring& address, bool bPosted) const;
    void WatchTry();
    void EndTryWatch();

    OwnPageMaker m_ownPageMaker;
    NavigateFailure m_failure;
    // Failures in a row since the last page that loaded: where the schedule stands.
    UINT m_nFailures;
    UINT m_nNextDelayMs;
    bool m_bOwnPageShown;
    // The client's own page is asked for and not yet on its way: a try made
    // meanwhile takes its place.
    bool m_bOwnPagePending;
    bool m_bAwaitingOwnPage;
    bool m_bRetriesEnded;
    // The bound watches the page's own navigation under way.
    bool m_bTryWatched;
    // The page's last web navigation (empty after one that was not) and
    // whether it sent a form's data.
    bool m_bTryPosted;
    // The engine is told to stop a try that ran out: what it reports of
    // that is not a failure of its own.
    bool m_bStoppingTry;
    // The last try was stopped at its bound, and no other has set out since.
    bool m_bTryStopped;
    // The site refused a certificate during the page's navigation under way.
    bool m_bCertificateRefused;
    UINT m_nTryBoundMs;
    std::wstring m_strTryAddress;
    std::wstring m_strHomeAddress;
    std::wstring m_strNextTryAddress;
    std::wstring m_strRetryAddress;
    std::wstring m_strOwnPage;
    IRetryClock* m_pRetryClock;
    ComPtr<IUnknown> m_pNetworkList;
    ComPtr<CNetworkWatch> m_pNetworkWatch;
};
