// A child window hosting the platform's WebBrowser control, with the
// browser's navigation, document and title notifications and its host hooks
// as virtual functions.
#pragma once

#include "framework/Handles.h"
#include "framework/Wnd.h"

#include <exdisp.h>
#include <mshtmhst.h>
#include <ocidl.h>

#include <memory>
#include <string>
#include <vector>

class CBrowserSite;
class CCertificatePromptGuard;
class CBrowserEventSink;

class CHtmlView : public CWnd {
public:
    CHtmlView();
    ~CHtmlView() override;

    // Creates the window, then the browser filling it. Fails, leaving no
    // window, when either cannot be made, and on a thread without a started
    // OLE session (COleSession); the object is not deleted then.
    virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);

    void Navigate2(const std::wstring& url, DWORD dwFlags = 0, LPCWSTR lpszTargetFrameName = nullptr,
                   LPCWSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    // nLevel is a RefreshConstants value; REFRESH_COMPLETELY bypasses the cache.
    void Refresh2(int nLevel);
    // Stops whatever the browser is loading.
    void Stop();
    // The browser while the view has one; no reference is added.
    IWebBrowser2* GetBrowser() const { return m_pBrowser.get(); }

    // Notifications, for the page and each of its frames. Setting *pbCancel
    // to TRUE stops the navigation.
    virtual void OnBeforeNavigate2(LPCWSTR lpszURL, DWORD nFlags, LPCWSTR lpszTargetFrameName,
                                   const std::vector<BYTE>& baPostedData, LPCWSTR lpszHeaders, BOOL* pbCancel);
    virtual void OnDocumentComplete(LPCWSTR lpszURL);
    virtual void OnTitleChange(LPCWSTR lpszText);
    // A navigation failed with a NavigateError status: bTopLevel when it
    // was the page's own, not a frame's. Setting *pbCancel to TRUE keeps the
    // engine's error page out.
    virtual void OnNavigateError(LPCWSTR lpszURL, DWORD dwStatus, BOOL bTopLevel, BOOL* pbCancel);
    // The page itself, not one of its frames, finished a document; called
    // before OnDocumentComplete.
    virtual void OnTopLevelDocumentComplete(LPCWSTR lpszURL);
    // The page itself is on its way to lpszURL: no handler cancelled it.
    // bPosted when it sends a form's data.
    virtual void OnTopLevelNavigationStarting(LPCWSTR lpszURL, bool bPosted);
    // The page's own navigation reached its document: the server answered
    // and the document is arriving.
    virtual void OnTopLevelNavigateComplete(LPCWSTR lpszURL);
    // The site refused to go on past a certificate problem (a WinINet error)
    // of the page or of something in it; the navigation fails next.
    virtual void OnCertificateRefused(DWORD dwProblem);
    // Whether the page itself, not a frame, may go to lpszURL: asked for a
    // navigation that OnBeforeNavigate2 left going, and a refusal cancels
    // it. The default lets the page go to web addresses and to the blank
    // document (web/PageNavigationPolicy.h).
    virtual bool MayNavigateTopLevel(LPCWSTR lpszURL);
    // The page or a frame asked the engine for a window of its own
    // (window.open, a link to a new target) at lpszURL. The engine's window
    // is refused before this is called, whatever it does: it would be
    // outside the client, which the boss key neither hides nor silences.
    // The default opens a web address in the player's default browser and
    // drops anything else.
    virtual void OnNewWindowRequested(LPCWSTR lpszURL);
    // Hands a web address to the player's default browser.
    virtual void OpenInBrowser(const std::wstring& address);

    // True when pDisp is this view's own browser, the one that holds the
    // page, rather than a frame's.
    bool IsViewBrowser(IDispatch* pDisp) const;
    // Puts html (a whole document) into the document the browser holds now,
    // from memory: no address and no file is involved. False when the
    // browser holds no document that can take it.
    bool LoadDocumentText(const std::wstring& html);

    // Host hooks of the page. The defaults keep the browser's own look and
    // its context menu (S_FALSE: the browser shows it).
    virtual HRESULT OnGetHostInfo(DOCHOSTUIINFO* pInfo);
    virtual HRESULT OnShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved, IDispatch* pdispReserved);

    // The display scale of the dialog the view is placed in (its window's
    // own when it is in none), as the page's zoom in percent (100 at 96 DPI).
    // At another scale the host tells the engine it is DPI aware, and every
    // page is zoomed to it, so the page lays out in CSS pixels and draws
    // crisp; at 100 the engine is left as it is.
    int PageZoomPercent() const;
    // Zooms the page to PageZoomPercent with one command, once each page's
    // own document is complete (its frames' are not). A page that was once
    // zoomed is zoomed at 100 too, so it comes back from a scale.
    void ApplyPageZoom();
    // The dialog holding the view has moved to another scale: the page
    // shown is zoomed to it at once, to 100 as well.
    void ZoomPagesToWindowScale();

    // Offers keyboard messages to the page first, so Tab, Enter, Backspace
    // and the clipboard keys work inside it.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnDestroy() override;
    // A view allocated on its own is deleted with its window.
    void PostNcDestroy() override;

    // The browser's own child window id.
    static const UINT kBrowserChildId = 0xE900;

private:
    friend class CHtmlViewTestPeer;

    bool CreateBrowser();
    void DestroyBrowser();
    void FitBrowser();
    // The scale the pages follow: the dialog's, which every change of scale
    // reaches first, rather than the window's own answer, which can lag
    // behind it. The parent is asked (CDialog::DpiQueryMessage); a parent
    // that is no dialog answers 0, and the window's own is taken.
    UINT PageDpi() const;

    ComPtr<IOleObject> m_pOleObject;
    ComPtr<IWebBrowser2> m_pBrowser;
    ComPtr<CBrowserSite> m_pSite;
    ComPtr<CBrowserEventSink> m_pEventSink;
    ComPtr<IConnectionPoint> m_pConnectionPoint;
    std::unique_ptr<CCertificatePromptGuard> m_pPromptGuard;
    DWORD m_dwEventCookie;
    bool m_bCreating;
    bool m_bPageZoomed;
};
