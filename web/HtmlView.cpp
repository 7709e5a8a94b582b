#include "web/HtmlView.h"

#include "web/BrowserEventSink.h"
#include "web/BrowserSite.h"
#include "web/CertificatePromptGuard.h"
#include "web/PageNavigationPolicy.h"
#include "web/WebAddress.h"
#include "framework/Diagnostics.h"
#include "framework/Dialog.h"
#include "framework/Dpi.h"
#include "framework/OleSession.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <climits>
#include <cstring>
#include <string>
#include <new>
#include <utility>

namespace {

const wchar_t kViewClassName[] = L"QelmarchHtmlView";
LPCWSTR RegisterViewClass()
{
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kViewClassName;
        s_bRegistered = ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    return s_bRegistered ? kViewClassName : nullptr;
}

// A variant argument that is cleared on the way out.
struct OwnedVariant {
    VARIANT value;
    OwnedVariant() { ::VariantInit(&value); }
    ~OwnedVariant() { ::VariantClear(&value); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    void SetText(const wchar_t* pText, size_t length)
    {
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = ::SysAllocStringLen(pText, static_cast<UINT>(length));
    }
};

}  // namespace

CHtmlView::CHtmlView() : m_dwEventCookie(0), m_bCreating(false), m_bPageZoomed(false) {}

CHtmlView::~CHtmlView() { DestroyBrowser(); }

BOOL CHtmlView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, void*)
{
    if (m_hWnd || !COleSession::IsActiveOnThisThread())
        return FALSE;
    const LPCWSTR className = lpszClassName ? lpszClassName : RegisterViewClass();
    if (!className)
        return FALSE;

    // A failed creation destroys the window again; the caller still owns
    // the object, so it must not be deleted with the window.
    m_bCreating = true;
    BOOL bCreated = CreateEx(0, className, lpszWindowName, dwStyle, rect, pParentWnd, nID);
    if (bCreated && !CreateBrowser()) {
        DestroyBrowser();
        ::DestroyWindow(m_hWnd);
        bCreated = FALSE;
    }
    m_bCreating = false;
    return bCreated;
}

// Each step that fails is traced where it stands, with the engine's answer:
// a browser that cannot be made leaves only an empty view to the player, and
// someone debugging it must see which step refused.
bool CHtmlView::CreateBrowser()
{
    // Before the engine is made: it may put its questions up from the first
    // navigation on.
    m_pPromptGuard.reset(new (std::nothrow) CCertificatePromptGuard());
    if (FAILED(TRACE_IF_FAILED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                                  reinterpret_cast<void**>(m_pOleObject.put())))))
        return false;
    m_pSite = ComPtr<CBrowserSite>(new (std::nothrow) CBrowserSite(this));
    if (!m_pSite) {
        TraceW(L"no memory for the browser's site");
        return false;
    }
    if (FAILED(TRACE_IF_FAILED(m_pOleObject->SetClientSite(static_cast<IOleClientSite*>(m_pSite.get())))) ||
        FAILED(TRACE_IF_FAILED(m_pOleObject.As(&m_pBrowser))))
        return false;

    // Connected before the first navigation can start, so none is missed.
    m_pEventSink = ComPtr<CBrowserEventSink>(new (std::nothrow) CBrowserEventSink(this));
    if (!m_pEventSink) {
        TraceW(L"no memory for the browser's event sink");
        return false;
    }
    ComPtr<IConnectionPointContainer> pContainer;
    if (FAILED(TRACE_IF_FAILED(m_pOleObject.As(&pContainer))) ||
        FAILED(TRACE_IF_FAILED(pContainer->FindConnectionPoint(DIID_DWebBrowserEvents2, m_pConnectionPoint.put()))))
        return false;
    if (FAILED(TRACE_IF_FAILED(
            m_pConnectionPoint->Advise(static_cast<IDispatch*>(m_pEventSink.get()), &m_dwEventCookie)))) {
        m_pConnectionPoint.reset();
        return false;
    }

    RECT rc{};
    GetClientRect(&rc);
    if (FAILED(TRACE_IF_FAILED(m_pOleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                                                    static_cast<IOleClientSite*>(m_pSite.get()), 0, m_hWnd, &rc))))
        return false;

    // Without its own window the browser still works; only its child id and
    // its showing are left to the engine.
    ComPtr<IOleWindow> pWindow;
    HWND hBrowser = nullptr;
    if (SUCCEEDED(TRACE_IF_FAILED(m_pOleObject.As(&pWindow))) &&
        SUCCEEDED(TRACE_IF_FAILED(pWindow->GetWindow(&hBrowser))) && hBrowser) {
        ::SetWindowLongPtrW(hBrowser, GWLP_ID, static_cast<LONG_PTR>(kBrowserChildId));
        ::ShowWindow(hBrowser, SW_SHOWNA);
    }
    return true;
}

// Unadvise, deactivate, close, cut the site, release: the order the
// browser expects, so it lets go of every reference it holds on us.
void CHtmlView::DestroyBrowser()
{
    ComPtr<IConnectionPoint> pConnectionPoint(std::move(m_pConnectionPoint));
    if (pConnectionPoint)
        pConnectionPoint->Unadvise(m_dwEventCookie);
    m_dwEventCookie = 0;
    pConnectionPoint.reset();

    ComPtr<CBrowserEventSink> pEventSink(std::move(m_pEventSink));
    if (pEventSink)
        pEventSink->Detach();
    pEventSink.reset();

    ComPtr<IOleObject> pOleObject(std::move(m_pOleObject));
    if (pOleObject) {
        ComPtr<IOleInPlaceObject> pInPlace;
        if (SUCCEEDED(pOleObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(pInPlace.put()))))
            pInPlace->InPlaceDeactivate();
        pInPlace.reset();
        pOleObject->Close(OLECLOSE_NOSAVE);
        pOleObject->SetClientSite(nullptr);
    }
    m_pBrowser.reset();
    pOleObject.reset();

    ComPtr<CBrowserSite> pSite(std::move(m_pSite));
    if (pSite)
        pSite->Detach();
    m_pPromptGuard.reset();
}

void CHtmlView::FitBrowser()
{
    if (!m_pOleObject)
        return;
    ComPtr<IOleInPlaceObject> pInPlace;
    if (FAILED(m_pOleObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(pInPlace.put()))))
        return;
    RECT rc{};
    GetClientRect(&rc);
    pInPlace->SetObjectRects(&rc, &rc);
}

void CHtmlView::Navigate2(const std::wstring& url, DWORD dwFlags, LPCWSTR lpszTargetFrameName,
                          LPCWSTR lpszHeaders, LPVOID lpvPostData, DWORD dwPostDataLen)
{
    if (!m_pBrowser)
        return;
    OwnedVariant address;
    address.SetText(url.data(), url.size());
    OwnedVariant flags;
    V_VT(&flags.value) = VT_I4;
    V_I4(&flags.value) = static_cast<LONG>(dwFlags);
    OwnedVariant targetFrame;
    if (lpszTargetFrameName)
        targetFrame.SetText(lpszTargetFrameName, ::wcslen(lpszTargetFrameName));
    OwnedVariant headers;
    if (lpszHeaders)
        headers.SetText(lpszHeaders, ::wcslen(lpszHeaders));
    OwnedVariant postData;
    if (lpvPostData && dwPostDataLen) {
        if (SAFEARRAY* pArray = ::SafeArrayCreateVector(VT_UI1, 0, dwPostDataLen)) {
            void* pData = nullptr;
            if (SUCCEEDED(::SafeArrayAccessData(pArray, &pData))) {
                std::memcpy(pData, lpvPostData, dwPostDataLen);
                ::SafeArrayUnaccessData(pArray);
            }
            V_VT(&postData.value) = VT_ARRAY | VT_UI1;
            V_ARRAY(&postData.value) = pArray;
        }
    }
    m_pBrowser->Navigate2(&address.value, &flags.value, &targetFrame.value, &postData.value, &headers.value);
}

void CHtmlView::Refresh2(int nLevel)
{
    if (!m_pBrowser)
        return;
    OwnedVariant level;
    V_VT(&level.value) = VT_I4;
    V_I4(&level.value) = nLevel;
    m_pBrowser->Refresh2(&level.value);
}

void CHtmlView::Stop()
{
    if (m_pBrowser)
        TRACE_IF_FAILED(m_pBrowser->Stop());
}

void CHtmlView::OnBeforeNavigate2(LPCWSTR, DWORD, LPCWSTR, const std::vector<BYTE>&, LPCWSTR, BOOL*) {}

void CHtmlView::OnDocumentComplete(LPCWSTR) {}

void CHtmlView::OnTitleChange(LPCWSTR) {}

void CHtmlView::OnNavigateError(LPCWSTR, DWORD, BOOL, BOOL*) {}

void CHtmlView::OnTopLevelDocumentComplete(LPCWSTR) {}

void CHtmlView::OnTopLevelNavigationStarting(LPCWSTR, bool) {}

void CHtmlView::OnTopLevelNavigateComplete(LPCWSTR) {}

void CHtmlView::OnCertificateRefused(DWORD) {}

bool CHtmlView::MayNavigateTopLevel(LPCWSTR lpszURL) { return MayPageGoTo(lpszURL ? lpszURL : L""); }

void CHtmlView::OnNewWindowRequested(LPCWSTR lpszURL)
{
    const std::wstring address(lpszURL ? lpszURL : L"");
    if (!IsWebAddress(address)) {
        TraceW(L"a page asked for a window at an address that is not a web address: dropped");
        return;
    }
    OpenInBrowser(AddressForDefaultBrowser(address));
}

void CHtmlView::OpenInBrowser(const std::wstring& address)
{
    const HINSTANCE hResult = ::ShellExecuteW(nullptr, L"open", address.c_str(), L"", L"", SW_SHOW);
    if (reinterpret_cast<INT_PTR>(hResult) <= 32)
        TraceW(L"ShellExecuteW, a page's window in the default browser, failed: ",
               static_cast<long long>(reinterpret_cast<INT_PTR>(hResult)));
}

bool CHtmlView::IsViewBrowser(IDispatch* pDisp) const
{
    if (!pDisp || !m_pOleObject)
        return false;
    // COM identity: the same object whatever interface each side holds.
    ComPtr<IUnknown> pEventObject;
    ComPtr<IUnknown> pOwnObject;
    return SUCCEEDED(pDisp->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(pEventObject.put()))) &&
           SUCCEEDED(m_pOleObject->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(pOwnObject.put()))) &&
           pEventObject.get() == pOwnObject.get();
}

bool CHtmlView::LoadDocumentText(const std::wstring& html)
{
    if (!m_pBrowser || html.size() > static_cast<size_t>(INT_MAX / 4))
        return false;
    ComPtr<IDispatch> pDocument;
    ComPtr<IPersistStreamInit> pPersist;
    if (FAILED(m_pBrowser->get_Document(pDocument.put())) || !pDocument ||
        FAILED(pDocument->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(pPersist.put()))))
        return false;
    // UTF-8 behind its byte order mark, so the engine reads it as such
    // whatever the system's code page.
    const int length = static_cast<int>(html.size());
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, html.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text("\xEF\xBB\xBF");
    text.resize(3 + static_cast<size_t>(bytes));
    if (bytes > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, html.data(), length, &text[3], bytes, nullptr, nullptr);
    ComPtr<IStream> pStream(::SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()),
                                                static_cast<UINT>(text.size())));
    return pStream && SUCCEEDED(pPersist->InitNew()) && SUCCEEDED(pPersist->Load(pStream.get()));
}

HRESULT CHtmlView::OnGetHostInfo(DOCHOSTUIINFO*) { return S_OK; }

UINT CHtmlView::PageDpi() const
{
    const HWND hParent = GetParent();
    const UINT dpi = hParent ? static_cast<UINT>(::SendMessageW(hParent, CDialog::DpiQueryMessage(), 0, 0)) : 0;
    return dpi ? dpi : GetDpiForWindowOr96(m_hWnd);
}

int CHtmlView::PageZoomPercent() const { return ScaleForDpi(100, PageDpi()); }

void CHtmlView::ApplyPageZoom()
{
    const int zoom = PageZoomPercent();
    if (!m_pBrowser || (zoom == 100 && !m_bPageZoomed))
        return;
    m_bPageZoomed = true;
    OwnedVariant percent;
    V_VT(&percent.value) = VT_I4;
    V_I4(&percent.value) = zoom;
    m_pBrowser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &percent.value, nullptr);
}

void CHtmlView::ZoomPagesToWindowScale()
{
    m_bPageZoomed = true;
    ApplyPageZoom();
}

HRESULT CHtmlView::OnShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) { return S_FALSE; }

BOOL CHtmlView::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_pBrowser)
        return FALSE;
    ComPtr<IOleInPlaceActiveObject> pActive;
    if (FAILED(m_pBrowser->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(pActive.put()))))
        return FALSE;
    return pActive->TranslateAccelerator(pMsg) == S_OK;
}

LRESULT CHtmlView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        FitBrowser();
        return result;
    }
    // Reached as well when a derived control keeps WM_DESTROY to itself.
    case WM_NCDESTROY:
        DestroyBrowser();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CHtmlView::OnDestroy()
{
    DestroyBrowser();
    return CWnd::OnDestroy();
}

void CHtmlView::PostNcDestroy()
{
    if (!m_bCreating)
        delete this;
}
