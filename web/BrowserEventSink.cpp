#include "web/BrowserEventSink.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"
#include "web/HtmlView.h"

#include <exdisp.h>
#include <exdispid.h>

#include <string>
#include <vector>

namespace {

// Event arguments arrive by reference, often as a variant that refers to
// another variant; follow the chain to the value.
const VARIANT* Resolve(const VARIANT& arg)
{
    // At most four hops, so a variant that refers to itself cannot loop for ever. A null link ends
    // the chain with null, which callers have to test for.
    const VARIANT* p = &arg;
    for (int depth = 0; depth < 4 && p && V_VT(p) == (VT_BYREF | VT_VARIANT); ++depth)
        p = V_VARIANTREF(p);
    return p;
}

// Whether an event's browser argument is `pBrowser` itself: COM compares
// objects by their IUnknown.
bool IsSameObject(const VARIANT& arg, IUnknown* pBrowser)
{
    const VARIANT* p = Resolve(arg);
    IUnknown* pOther = nullptr;
    if (p && V_VT(p) == VT_DISPATCH)
        pOther = V_DISPATCH(p);
    else if (p && V_VT(p) == (VT_DISPATCH | VT_BYREF) && V_DISPATCHREF(p))
        pOther = *V_DISPATCHREF(p);
    if (!pOther || !pBrowser)
        return false;
    ComPtr<IUnknown> pOtherIdentity;
    ComPtr<IUnknown> pBrowserIdentity;
    return SUCCEEDED(pOther->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(pOtherIdentity.put()))) &&
           SUCCEEDED(pBrowser->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(pBrowserIdentity.put()))) &&
           pOtherIdentity.get() == pBrowserIdentity.get();
}

// The length comes from the BSTR itself, so embedded null characters are kept; a null BSTR counts
// as an empty string.
std::wstring FromBstr(BSTR text) { return text ? std::wstring(text, ::SysStringLen(text)) : std::wstring(); }

std::wstring TextOf(const VARIANT& arg)
{
    const VARIANT* p = Resolve(arg);
    if (!p)
        return std::wstring();
    if (V_VT(p) == VT_BSTR)
        return FromBstr(V_BSTR(p));
    if (V_VT(p) == (VT_BSTR | VT_BYREF))
        return V_BSTRREF(p) ? FromBstr(*V_BSTRREF(p)) : std::wstring();
    if (V_VT(p) == VT_EMPTY || V_VT(p) == VT_NULL)
        return std::wstring();
    // Other types, such as numbers, are converted into a variant of our own. The text is copied
    // out before VariantClear frees the converted string, and a failed conversion leaves it empty.
    VARIANT converted;
    ::VariantInit(&converted);
    std::wstring text;
    if (SUCCEEDED(::VariantChangeType(&converted, const_cast<VARIANT*>(p), 0, VT_BSTR)))
        text = FromBstr(V_BSTR(&converted));
    ::VariantClear(&converted);
    return text;
}

DWORD NumberOf(const VARIANT& arg)
{
    const VARIANT* p = Resolve(arg);
    if (!p)
        return 0;
    VARIANT converted;
    ::VariantInit(&converted);
    DWORD value = 0;
    // Converted as a signed number and then reinterpreted, so a code with its top bit set keeps
    // its bits: -1 becomes 4294967295. What cannot be converted gives 0, the same as a real zero.
    if (SUCCEEDED(::VariantChangeType(&converted, const_cast<VARIANT*>(p), 0, VT_I4)))
        value = static_cast<DWORD>(V_I4(&converted));
    ::VariantClear(&converted);
    return value;
}

std::vector<BYTE> BytesOf(const VARIANT& arg)
{
    std::vector<BYTE> bytes;
    const VARIANT* p = Resolve(arg);
    if (!p)
        return bytes;
    SAFEARRAY* pArray = nullptr;
    if (V_VT(p) == (VT_ARRAY | VT_UI1))
        pArray = V_ARRAY(p);
    else if (V_VT(p) == (VT_ARRAY | VT_UI1 | VT_BYREF) && V_ARRAYREF(p))
        pArray = *V_ARRAYREF(p);
    // Only a one-dimensional byte array is taken; anything else, a missing array included, counts
    // as no data.
    if (!pArray || ::SafeArrayGetDim(pArray) != 1)
        return bytes;
    // Bounds are inclusive: 0 and 2 mean three bytes. An empty array has its upper bound below its
    // lower one and returns before the data is locked.
    LONG lower = 0;
    LONG upper = -1;
    if (FAILED(::SafeArrayGetLBound(pArray, 1, &lower)) || FAILED(::SafeArrayGetUBound(pArray, 1, &upper)) ||
        upper < lower)
        return bytes;
    void* pData = nullptr;
    if (FAILED(::SafeArrayAccessData(pArray, &pData)))
        return bytes;
    const BYTE* pBegin = static_cast<const BYTE*>(pData);
    // Copied while the array is locked, so the result stays valid after the event's arguments are
    // gone.
    bytes.assign(pBegin, pBegin + (static_cast<size_t>(upper) - static_cast<size_t>(lower) + 1));
    ::SafeArrayUnaccessData(pArray);
    return bytes;
}

// The browser object an event names: the page's own or a frame's.
IDispatch* DispatchOf(const VARIANT& arg)
{
    // The pointer is borrowed from the event's arguments: no reference is added, so callers must
    // not release it or keep it beyond the event.
    const VARIANT* p = Resolve(arg);
    if (!p)
        return nullptr;
    if (V_VT(p) == VT_DISPATCH)
        return V_DISPATCH(p);
    if (V_VT(p) == (VT_DISPATCH | VT_BYREF))
        return V_DISPATCHREF(p) ? *V_DISPATCHREF(p) : nullptr;
    return nullptr;
}

// The cancel flag of an event, which the engine passes by reference.
VARIANT_BOOL* CancelFlagOf(const VARIANT& arg)
{
    return V_VT(&arg) == (VT_BOOL | VT_BYREF) ? V_BOOLREF(&arg) : nullptr;
}

}  // namespace

CBrowserEventSink::CBrowserEventSink(CHtmlView* pView) : m_pView(pView) {}

CBrowserEventSink::~CBrowserEventSink() = default;

HRESULT STDMETHODCALLTYPE CBrowserEventSink::GetTypeInfoCount(UINT* pctinfo)
{
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CBrowserEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo)
        *ppTInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CBrowserEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    // Names are not looked up: events reach Invoke by their numbers.
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CBrowserEventSink::Invoke(DISPID dispIdMember, REFIID, LCID, WORD,
                                                    DISPPARAMS* pDispParams, VARIANT*, EXCEPINFO*, UINT*)
{
    // A window of the engine's own is refused even once the view has gone.
    const bool bNewWindow = dispIdMember == DISPID_NEWWINDOW2 || dispIdMember == DISPID_NEWWINDOW3;
    if (!m_pView && !bNewWindow)
        return S_OK;
    if (!pDispParams || (pDispParams->cArgs && !pDispParams->rgvarg))
        return E_INVALIDARG;
    // A handler may tear the browser down and drop every other reference to
    // this sink; it has to outlive the call.
    AddRef();
    HRESULT hr = S_OK;
    try {
        switch (dispIdMember) {
        case DISPID_BEFORENAVIGATE2:
            hr = BeforeNavigate2(*pDispParams);
            break;
        case DISPID_NAVIGATECOMPLETE2:
            hr = NavigateComplete2(*pDispParams);
            break;
        case DISPID_DOCUMENTCOMPLETE:
            hr = DocumentComplete(*pDispParams);
            break;
        case DISPID_TITLECHANGE:
            hr = TitleChange(*pDispParams);
            break;
        case DISPID_NAVIGATEERROR:
            hr = NavigateError(*pDispParams);
            break;
        case DISPID_NEWWINDOW2:
            hr = NewWindow2(*pDispParams);
            break;
        case DISPID_NEWWINDOW3:
            hr = NewWindow3(*pDispParams);
            break;
        default:
            break;
        }
    } catch (...) {
        TraceCaughtException(L"browser event ", dispIdMember);
        hr = E_UNEXPECTED;
    }
    Release();
    return hr;
}

// BeforeNavigate2(pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel);
// the arguments come in reverse order.
HRESULT CBrowserEventSink::BeforeNavigate2(const DISPPARAMS& params)
{
    if (params.cArgs != 7)
        return DISP_E_BADPARAMCOUNT;
    VARIANT_BOOL* pCancel = CancelFlagOf(params.rgvarg[0]);
    if (!pCancel)
        return DISP_E_TYPEMISMATCH;

    const std::wstring url = TextOf(params.rgvarg[5]);
    const DWORD flags = NumberOf(params.rgvarg[4]);
    const std::wstring targetFrame = TextOf(params.rgvarg[3]);
    const std::vector<BYTE> postedData = BytesOf(params.rgvarg[2]);
    const std::wstring headers = TextOf(params.rgvarg[1]);
    const bool bTopLevel = m_pView && m_pView->IsViewBrowser(DispatchOf(params.rgvarg[6]));

    BOOL bCancel = *pCancel != VARIANT_FALSE;
    HRESULT hr = S_OK;
    // Whatever the handler decided before a failure still stops the navigation.
    try {
        if (m_pView)
            m_pView->OnBeforeNavigate2(url.c_str(), flags, targetFrame.c_str(), postedData, headers.c_str(),
                                       &bCancel);
        // Asked after the view's own handler, which keeps what is the
        // client's to itself (the hand-over, the retry link); a frame's
        // navigation is its page's business. Cancelled until the view says
        // the page may go there, should the question fail.
        if (m_pView && bTopLevel && !bCancel) {
            bCancel = TRUE;
            bCancel = m_pView->MayNavigateTopLevel(url.c_str()) ? FALSE : TRUE;
            if (bCancel)
                TraceW(L"the page set out for an address that is no page of the portal's: cancelled");
        }
        if (m_pView && bTopLevel && !bCancel)
            m_pView->OnTopLevelNavigationStarting(url.c_str(), !postedData.empty());
    } catch (...) {
        TraceCaughtException(L"BeforeNavigate2 handler");
        hr = E_UNEXPECTED;
    }
    *pCancel = bCancel ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

// NavigateComplete2(pDisp, URL)
HRESULT CBrowserEventSink::NavigateComplete2(const DISPPARAMS& params)
{
    if (params.cArgs != 2)
        return DISP_E_BADPARAMCOUNT;
    const std::wstring url = TextOf(params.rgvarg[0]);
    if (m_pView && m_pView->IsViewBrowser(DispatchOf(params.rgvarg[1])))
        m_pView->OnTopLevelNavigateComplete(url.c_str());
    return S_OK;
}

// DocumentComplete(pDisp, URL)
HRESULT CBrowserEventSink::DocumentComplete(const DISPPARAMS& params)
{
    if (params.cArgs != 2)
        return DISP_E_BADPARAMCOUNT;
    const std::wstring url = TextOf(params.rgvarg[0]);
    // Every frame of a page completes a document of its own, and the page's
    // zoom covers its frames: only the page's own document is zoomed.
    if (m_pView && IsSameObject(params.rgvarg[1], m_pView->GetBrowser()))
        m_pView->ApplyPageZoom();
    // The view is tested anew before each call, because the call before may have run code that
    // detached it.
    if (m_pView && m_pView->IsViewBrowser(DispatchOf(params.rgvarg[1])))
        m_pView->OnTopLevelDocumentComplete(url.c_str());
    // Runs for frames as well; for the top-level document it follows OnTopLevelDocumentComplete.
    if (m_pView)
        m_pView->OnDocumentComplete(url.c_str());
    return S_OK;
}

// NavigateError(pDisp, URL, TargetFrameName, StatusCode, Cancel)
HRESULT CBrowserEventSink::NavigateError(const DISPPARAMS& params)
{
    if (params.cArgs != 5)
        return DISP_E_BADPARAMCOUNT;
    VARIANT_BOOL* pCancel = CancelFlagOf(params.rgvarg[0]);
    if (!pCancel)
        return DISP_E_TYPEMISMATCH;
    const DWORD status = NumberOf(params.rgvarg[1]);
    const std::wstring url = TextOf(params.rgvarg[3]);
    const BOOL bTopLevel = m_pView && m_pView->IsViewBrowser(DispatchOf(params.rgvarg[4]));

    BOOL bCancel = *pCancel != VARIANT_FALSE;
    if (m_pView)
        m_pView->OnNavigateError(url.c_str(), status, bTopLevel, &bCancel);
    *pCancel = bCancel ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// TitleChange(Text)
HRESULT CBrowserEventSink::TitleChange(const DISPPARAMS& params)
{
    if (params.cArgs != 1)
        return DISP_E_BADPARAMCOUNT;
    const std::wstring text = TextOf(params.rgvarg[0]);
    if (m_pView)
        m_pView->OnTitleChange(text.c_str());
    return S_OK;
}

// NewWindow2(ppDisp, Cancel). It names no address: where the engine also
// fires NewWindow3 for the same window, that one decides.
HRESULT CBrowserEventSink::NewWindow2(const DISPPARAMS& params)
{
    if (params.cArgs != 2)
        return DISP_E_BADPARAMCOUNT;
    VARIANT_BOOL* pCancel = CancelFlagOf(params.rgvarg[0]);
    if (!pCancel)
        return DISP_E_TYPEMISMATCH;
    *pCancel = VARIANT_TRUE;
    TraceW(L"a page asked for a window without an address: refused");
    return S_OK;
}

// NewWindow3(ppDisp, Cancel, dwFlags, bstrUrlContext, bstrUrl)
HRESULT CBrowserEventSink::NewWindow3(const DISPPARAMS& params)
{
    if (params.cArgs != 5)
        return DISP_E_BADPARAMCOUNT;
    VARIANT_BOOL* pCancel = CancelFlagOf(params.rgvarg[3]);
    if (!pCancel)
        return DISP_E_TYPEMISMATCH;
    // Before the view hears of it, so that nothing it does can let the
    // engine's window through.
    *pCancel = VARIANT_TRUE;
    const std::wstring url = TextOf(params.rgvarg[0]);
    if (m_pView)
        m_pView->OnNewWindowRequested(url.c_str());
    return S_OK;
}
