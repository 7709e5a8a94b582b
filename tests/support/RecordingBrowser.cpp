/*
 * Slips a recorder between a view and its browser, so that a test can read what the client asked
 * for after the call has gone on. InstallIn wraps the view's current browser and sets the wrapper
 * in its place; from then on refreshes, commands and offered keys are noted before they are
 * forwarded, and their results come back unchanged. QueryInterface decides what stays visible:
 * interfaces the recorder does not implement come straight from the inner browser, and calls
 * through them pass it by.
 */
#include "support/RecordingBrowser.h"

#include "support/HtmlViewTestPeer.h"

#include <new>

// The view must already have its browser, since the recorder wraps the one it finds at this
// moment. Calls made earlier are not in its lists, and a second install would wrap the first
// recorder.
ComPtr<RecordingBrowser> RecordingBrowser::InstallIn(CHtmlView& view)
{
    IWebBrowser2* pInner = view.GetBrowser();
    if (!pInner)
        return ComPtr<RecordingBrowser>();
    // The object is born with a count of one, and that first reference is the one this pointer
    // holds. When memory runs out the pointer is null and the view keeps its own browser.
    ComPtr<RecordingBrowser> recorder(new (std::nothrow) RecordingBrowser(pInner));
    if (recorder)
        CHtmlViewTestPeer::SetBrowser(view, recorder.get());
    return recorder;
}

RecordingBrowser::RecordingBrowser(IWebBrowser2* pInner)
{
    // The recorder needs a reference of its own, because InstallIn then replaces the pointer
    // through which the view reached this browser.
    pInner->AddRef();
    m_pInner = ComPtr<IWebBrowser2>(pInner);
    // The result is not checked: a browser without this interface leaves m_pInnerActive null, and
    // QueryInterface tests for that.
    pInner->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(m_pInnerActive.put()));
}

HRESULT RecordingBrowser::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // IUnknown is answered with the same pointer each time, the IWebBrowser2 side, because COM
    // compares objects by it. The casts matter: the two base interfaces have separate vtables, so
    // this must be turned into the one asked for.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IWebBrowser || riid == IID_IWebBrowserApp ||
        riid == IID_IWebBrowser2)
        *ppv = static_cast<IWebBrowser2*>(this);
    else if ((riid == IID_IOleWindow || riid == IID_IOleInPlaceActiveObject) && m_pInnerActive)
        *ppv = static_cast<IOleInPlaceActiveObject*>(this);
    else
        return m_pInner->QueryInterface(riid, ppv);
    // Reached only when the recorder hands out itself. An interface from the inner browser has
    // been counted there and returned above; counting it here too would keep the recorder alive
    // for good.
    AddRef();
    return S_OK;
}

ULONG RecordingBrowser::AddRef() { return ++m_cRef; }

ULONG RecordingBrowser::Release()
{
    // The count is copied first, since m_cRef is gone once the object has deleted itself.
    const ULONG count = --m_cRef;
    if (count == 0)
        delete this;
    return count;
}

HRESULT RecordingBrowser::Refresh()
{
    // Noted before the call, so the entry is there even when the browser fails the refresh.
    refreshLevels.push_back(REFRESH_NORMAL);
    return m_pInner->Refresh();
}

HRESULT RecordingBrowser::Refresh2(VARIANT* Level)
{
    VARIANT number;
    ::VariantInit(&number);
    // The conversion writes to a scratch variant, so the browser still gets the caller's own. A
    // 16-bit 3 or the string "3" is recorded as 3, an empty variant as 0, a null pointer or plain
    // words as -1.
    const bool known = Level && SUCCEEDED(::VariantChangeType(&number, Level, 0, VT_I4));
    refreshLevels.push_back(known ? V_I4(&number) : -1);
    ::VariantClear(&number);
    return m_pInner->Refresh2(Level);
}

HRESULT RecordingBrowser::ExecWB(OLECMDID cmdID, OLECMDEXECOPT cmdexecopt, VARIANT* pvaIn, VARIANT* pvaOut)
{
    VARIANT number;
    ::VariantInit(&number);
    const bool known = pvaIn && SUCCEEDED(::VariantChangeType(&number, pvaIn, 0, VT_I4));
    // Only the presence of an output variant is kept, because the browser fills it later. A
    // command with the number 150 as input and no output is stored with input 150 and hasOutput
    // false.
    commands.push_back(Command{cmdID, cmdexecopt, known ? V_I4(&number) : -1, pvaOut != nullptr});
    ::VariantClear(&number);
    return m_pInner->ExecWB(cmdID, cmdexecopt, pvaIn, pvaOut);
}

HRESULT RecordingBrowser::TranslateAccelerator(LPMSG lpmsg)
{
    // The message is copied, as the caller's structure may be reused for the next one. A null
    // message is not recorded but still goes on.
    if (lpmsg)
        offeredKeys.push_back(*lpmsg);
    // m_pInnerActive is used unchecked. QueryInterface gives out this interface only when the
    // inner browser has it; code that calls through the class itself must know that it does.
    return m_pInnerActive->TranslateAccelerator(lpmsg);
}

// Everything else goes on to the browser unchanged.
#define FORWARD(Method, Params, Args) \
    HRESULT RecordingBrowser::Method Params { return m_pInner->Method Args; }
// For the methods of the second base interface, with the same precondition as
// TranslateAccelerator. Params and Args carry their own parentheses, so that the commas inside
// them do not split the macro's arguments.
#define FORWARD_ACTIVE(Method, Params, Args) \
    HRESULT RecordingBrowser::Method Params { return m_pInnerActive->Method Args; }

// Invoke is among the plain forwards, so a refresh or command made late-bound through IDispatch
// reaches the browser without an entry in the lists.
FORWARD(GetTypeInfoCount, (UINT* pctinfo), (pctinfo))
FORWARD(GetTypeInfo, (UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo), (iTInfo, lcid, ppTInfo))
FORWARD(GetIDsOfNames, (REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId),
        (riid, rgszNames, cNames, lcid, rgDispId))
FORWARD(Invoke,
        (DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
         EXCEPINFO* pExcepInfo, UINT* puArgErr),
        (dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr))
FORWARD(GoBack, (), ())
FORWARD(GoForward, (), ())
FORWARD(GoHome, (), ())
FORWARD(GoSearch, (), ())
FORWARD(Navigate, (BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers),
        (URL, Flags, TargetFrameName, PostData, Headers))
FORWARD(Stop, (), ())
FORWARD(get_Application, (IDispatch** ppDisp), (ppDisp))
FORWARD(get_Parent, (IDispatch** ppDisp), (ppDisp))
FORWARD(get_Container, (IDispatch** ppDisp), (ppDisp))
FORWARD(get_Document, (IDispatch** ppDisp), (ppDisp))
FORWARD(get_TopLevelContainer, (VARIANT_BOOL* pBool), (pBool))
FORWARD(get_Type, (BSTR* Type), (Type))
FORWARD(get_Left, (LONG* pl), (pl))
FORWARD(put_Left, (LONG Left), (Left))
FORWARD(get_Top, (LONG* pl), (pl))
FORWARD(put_Top, (LONG Top), (Top))
FORWARD(get_Width, (LONG* pl), (pl))
FORWARD(put_Width, (LONG Width), (Width))
FORWARD(get_Height, (LONG* pl), (pl))
FORWARD(put_Height, (LONG Height), (Height))
FORWARD(get_LocationName, (BSTR* LocationName), (LocationName))
FORWARD(get_LocationURL, (BSTR* LocationURL), (LocationURL))
FORWARD(get_Busy, (VARIANT_BOOL* pBool), (pBool))
FORWARD(Quit, (), ())
FORWARD(ClientToWindow, (int* pcx, int* pcy), (pcx, pcy))
FORWARD(PutProperty, (BSTR Property, VARIANT vtValue), (Property, vtValue))
FORWARD(GetProperty, (BSTR Property, VARIANT* pvtValue), (Property, pvtValue))
FORWARD(get_Name, (BSTR* Name), (Name))
FORWARD(get_HWND, (SHANDLE_PTR* pHWND), (pHWND))
FORWARD(get_FullName, (BSTR* FullName), (FullName))
FORWARD(get_Path, (BSTR* Path), (Path))
FORWARD(get_Visible, (VARIANT_BOOL* pBool), (pBool))
FORWARD(put_Visible, (VARIANT_BOOL Value), (Value))
FORWARD(get_StatusBar, (VARIANT_BOOL* pBool), (pBool))
FORWARD(put_StatusBar, (VARIANT_BOOL Value), (Value))
FORWARD(get_StatusText, (BSTR* StatusText), (StatusText))
FORWARD(put_StatusText, (BSTR StatusText), (StatusText))
FORWARD(get_ToolBar, (int* Value), (Value))
FORWARD(put_ToolBar, (int Value), (Value))
FORWARD(get_MenuBar, (VARIANT_BOOL* Value), (Value))
FORWARD(put_MenuBar, (VARIANT_BOOL Value), (Value))
FORWARD(get_FullScreen, (VARIANT_BOOL* pbFullScreen), (pbFullScreen))
FORWARD(put_FullScreen, (VARIANT_BOOL bFullScreen), (bFullScreen))
FORWARD(Navigate2, (VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers),
        (URL, Flags, TargetFrameName, PostData, Headers))
FORWARD(QueryStatusWB, (OLECMDID cmdID, OLECMDF* pcmdf), (cmdID, pcmdf))
FORWARD(ShowBrowserBar, (VARIANT* pvaClsid, VARIANT* pvarShow, VARIANT* pvarSize), (pvaClsid, pvarShow, pvarSize))
FORWARD(get_ReadyState, (READYSTATE* plReadyState), (plReadyState))
FORWARD(get_Offline, (VARIANT_BOOL* pbOffline), (pbOffline))
FORWARD(put_Offline, (VARIANT_BOOL bOffline), (bOffline))
FORWARD(get_Silent, (VARIANT_BOOL* pbSilent), (pbSilent))
FORWARD(put_Silent, (VARIANT_BOOL bSilent), (bSilent))
FORWARD(get_RegisterAsBrowser, (VARIANT_BOOL* pbRegister), (pbRegister))
FORWARD(put_RegisterAsBrowser, (VARIANT_BOOL bRegister), (bRegister))
FORWARD(get_RegisterAsDropTarget, (VARIANT_BOOL* pbRegister), (pbRegister))
FORWARD(put_RegisterAsDropTarget, (VARIANT_BOOL bRegister), (bRegister))
FORWARD(get_TheaterMode, (VARIANT_BOOL* pbRegister), (pbRegister))
FORWARD(put_TheaterMode, (VARIANT_BOOL bRegister), (bRegister))
FORWARD(get_AddressBar, (VARIANT_BOOL* Value), (Value))
FORWARD(put_AddressBar, (VARIANT_BOOL Value), (Value))
FORWARD(get_Resizable, (VARIANT_BOOL* Value), (Value))
FORWARD(put_Resizable, (VARIANT_BOOL Value), (Value))

FORWARD_ACTIVE(GetWindow, (HWND* phwnd), (phwnd))
FORWARD_ACTIVE(ContextSensitiveHelp, (BOOL fEnterMode), (fEnterMode))
FORWARD_ACTIVE(OnFrameWindowActivate, (BOOL fActivate), (fActivate))
FORWARD_ACTIVE(OnDocWindowActivate, (BOOL fActivate), (fActivate))
FORWARD_ACTIVE(ResizeBorder, (LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow, BOOL fFrameWindow),
               (prcBorder, pUIWindow, fFrameWindow))
FORWARD_ACTIVE(EnableModeless, (BOOL fEnable), (fEnable))

#undef FORWARD
#undef FORWARD_ACTIVE
