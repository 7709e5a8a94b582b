#include "web/BrowserSite.h"

#include "framework/Diagnostics.h"
#include "web/NavigateErrors.h"
#include "web/HtmlView.h"

namespace {

// CGID_DocHostCommandHandler. The headers declare it, but mingw-w64's
// import libraries do not define it, so the program carries its own copy.
const GUID kDocHostCommandGroup = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

bool IsDocHostCommandGroup(const GUID* pguidCmdGroup)
{
    return pguidCmdGroup && IsEqualGUID(*pguidCmdGroup, kDocHostCommandGroup);
}

}  // namespace

CBrowserSite::CBrowserSite(CHtmlView* pView) : m_pView(pView) {}

CBrowserSite::~CBrowserSite() = default;

HWND CBrowserSite::ViewWindow() const { return m_pView ? m_pView->GetSafeHwnd() : nullptr; }

// IOleClientSite: the page is never saved and lives in no compound document.

HRESULT STDMETHODCALLTYPE CBrowserSite::SaveObject() { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE CBrowserSite::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk)
        *ppmk = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::GetContainer(IOleContainer** ppContainer)
{
    if (ppContainer)
        *ppContainer = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::ShowObject() { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnShowWindow(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::RequestNewObjectLayout() { return E_NOTIMPL; }

// IOleWindow

HRESULT STDMETHODCALLTYPE CBrowserSite::GetWindow(HWND* phwnd)
{
    if (!phwnd)
        return E_POINTER;
    *phwnd = ViewWindow();
    return *phwnd ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// IOleInPlaceSite: the browser is active in place for as long as the view lives.

HRESULT STDMETHODCALLTYPE CBrowserSite::CanInPlaceActivate() { return m_pView ? S_OK : S_FALSE; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnInPlaceActivate() { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnUIActivate() { return S_OK; }

HRESULT STDMETHODCALLTYPE CBrowserSite::GetWindowContext(IOleInPlaceFrame** ppFrame,
                                                        IOleInPlaceUIWindow** ppDoc,
                                                        LPRECT lprcPosRect, LPRECT lprcClipRect,
                                                        LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (!ppFrame || !ppDoc || !lprcPosRect || !lprcClipRect)
        return E_POINTER;
    *ppFrame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *ppDoc = nullptr;
    const HWND hView = ViewWindow();
    RECT rc{};
    if (hView)
        ::GetClientRect(hView, &rc);
    *lprcPosRect = rc;
    *lprcClipRect = rc;
    if (lpFrameInfo) {
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = hView ? ::GetAncestor(hView, GA_ROOT) : nullptr;
        lpFrameInfo->haccel = nullptr;
        lpFrameInfo->cAccelEntries = 0;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::Scroll(SIZE) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnUIDeactivate(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnInPlaceDeactivate() { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::DiscardUndoState() { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE CBrowserSite::DeactivateAndUndo() { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnPosRectChange(LPCRECT) { return S_OK; }

// IOleInPlaceUIWindow and IOleInPlaceFrame: the host has no tool bars,
// menus or status bar to share with the page.

HRESULT STDMETHODCALLTYPE CBrowserSite::GetBorder(LPRECT) { return INPLACE_E_NOTOOLSPACE; }
HRESULT STDMETHODCALLTYPE CBrowserSite::RequestBorderSpace(LPCBORDERWIDTHS) { return INPLACE_E_NOTOOLSPACE; }
HRESULT STDMETHODCALLTYPE CBrowserSite::SetBorderSpace(LPCBORDERWIDTHS) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE CBrowserSite::SetMenu(HMENU, HOLEMENU, HWND) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::RemoveMenus(HMENU) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE CBrowserSite::SetStatusText(LPCOLESTR) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::EnableModeless(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::TranslateAccelerator(LPMSG, WORD) { return S_FALSE; }

// IDocHostUIHandler: the two hooks go to the view; the rest keep the
// browser's own behaviour.

HRESULT STDMETHODCALLTYPE CBrowserSite::ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                                                       IDispatch* pdispReserved)
{
    if (!m_pView)
        return S_FALSE;
    try {
        return m_pView->OnShowContextMenu(dwID, ppt, pcmdtReserved, pdispReserved);
    } catch (...) {
        TraceCaughtException(L"ShowContextMenu handler");
        return S_FALSE;
    }
}

HRESULT STDMETHODCALLTYPE CBrowserSite::GetHostInfo(DOCHOSTUIINFO* pInfo)
{
    if (!m_pView)
        return S_OK;
    try {
        const HRESULT hr = m_pView->OnGetHostInfo(pInfo);
        if (pInfo && m_pView->PageZoomPercent() != 100)
            pInfo->dwFlags |= DOCHOSTUIFLAG_DPI_AWARE;
        return hr;
    } catch (...) {
        TraceCaughtException(L"GetHostInfo handler");
        return E_FAIL;
    }
}

HRESULT STDMETHODCALLTYPE CBrowserSite::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                              IOleInPlaceFrame*, IOleInPlaceUIWindow*)
{
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::HideUI() { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::UpdateUI() { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnDocWindowActivate(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::OnFrameWindowActivate(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE CBrowserSite::TranslateAccelerator(LPMSG, const GUID*, DWORD) { return S_FALSE; }

HRESULT STDMETHODCALLTYPE CBrowserSite::GetOptionKeyPath(LPOLESTR* pchKey, DWORD)
{
    if (pchKey)
        *pchKey = nullptr;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::GetDropTarget(IDropTarget*, IDropTarget** ppDropTarget)
{
    if (ppDropTarget)
        *ppDropTarget = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::GetExternal(IDispatch** ppDispatch)
{
    if (ppDispatch)
        *ppDispatch = nullptr;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::TranslateUrl(DWORD, LPWSTR, LPWSTR* ppchURLOut)
{
    if (ppchURLOut)
        *ppchURLOut = nullptr;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::FilterDataObject(IDataObject*, IDataObject** ppDORet)
{
    if (ppDORet)
        *ppDORet = nullptr;
    return S_FALSE;
}

// IServiceProvider, IHttpSecurity: before the engine lets a page, a frame
// or anything inside them go on past a certificate that cannot be trusted,
// it asks here, and only a host that answers nothing lets it put the
// question to the player (Yes, the default, goes on to the server). A
// certificate problem is refused: the navigation fails with its certificate
// status, and the page control shows the client's page with no way on.
// Every other problem is left to the engine (S_FALSE), and no other service
// is offered, so the engine asks what it asked before. Engines that never
// ask the host put the network library's own question up instead, which
// the page's prompt guard answers (web/CertificatePromptGuard.h).

HRESULT STDMETHODCALLTYPE CBrowserSite::QueryService(REFGUID guidService, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualGUID(guidService, IID_IHttpSecurity))
        return E_NOINTERFACE;
    return QueryInterface(riid, ppv);
}

// Where a problem that is not refused is asked about: over the window the
// page is in, as the engine would.
HRESULT STDMETHODCALLTYPE CBrowserSite::GetWindow(REFGUID, HWND* phwnd)
{
    if (!phwnd)
        return E_POINTER;
    const HWND hView = ViewWindow();
    *phwnd = hView ? ::GetAncestor(hView, GA_ROOT) : nullptr;
    return *phwnd ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::OnSecurityProblem(DWORD dwProblem)
{
    if (ClassifyNavigateError(dwProblem) != NavigateFailure::kCertificate)
        return S_FALSE;
    TraceW(L"a certificate problem refused, error ", dwProblem);
    if (m_pView) {
        try {
            m_pView->OnCertificateRefused(dwProblem);
        } catch (...) {
            TraceCaughtException(L"OnCertificateRefused handler");
        }
    }
    return E_ABORT;
}

// IOleCommandTarget: the document host asks here before it shows one of its
// own dialogs. Only the script-error prompt is answered: by default the
// engine stops the page's scripts and asks the player, in a modal box,
// whether to go on, and a game page half stopped is worse than one error
// ignored. The answer needs nothing from the view, so it holds after the
// view has gone too. Every other dialog (downloads, log-in prompts) is
// declined here and keeps the engine's own handling.

HRESULT STDMETHODCALLTYPE CBrowserSite::QueryStatus(const GUID* pguidCmdGroup, ULONG, OLECMD[], OLECMDTEXT*)
{
    return IsDocHostCommandGroup(pguidCmdGroup) ? OLECMDERR_E_NOTSUPPORTED : OLECMDERR_E_UNKNOWNGROUP;
}

HRESULT STDMETHODCALLTYPE CBrowserSite::Exec(const GUID* pguidCmdGroup, DWORD nCmdID, DWORD, VARIANT*,
                                            VARIANT* pvaOut)
{
    if (!IsDocHostCommandGroup(pguidCmdGroup))
        return OLECMDERR_E_UNKNOWNGROUP;
    if (nCmdID != OLECMDID_SHOWSCRIPTERROR)
        return OLECMDERR_E_NOTSUPPORTED;
    // Handled means no prompt; TRUE in the out value means the scripts run on.
    if (pvaOut) {
        V_VT(pvaOut) = VT_BOOL;
        V_BOOL(pvaOut) = VARIANT_TRUE;
    }
    return S_OK;
}
