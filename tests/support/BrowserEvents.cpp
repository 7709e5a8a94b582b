#include "support/BrowserEvents.h"

#include <exdispid.h>

#include <cstring>

namespace {

// Takes the length from the string, so embedded nulls survive. The caller frees the result, here
// through VariantClear.
BSTR MakeBstr(const std::wstring& text) { return ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

// All arguments are positional, and IDispatch expects those in reverse: pArgs[0] is the event's
// last parameter. Only the HRESULT comes back; result and exception details are not requested.
HRESULT Invoke(IDispatch* pSink, DISPID dispId, VARIANT* pArgs, UINT cArgs)
{
    DISPPARAMS params{pArgs, nullptr, cArgs, 0};
    return pSink->Invoke(dispId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr,
                         nullptr);
}

}  // namespace

HRESULT FireBeforeNavigate2(IDispatch* pSink, const BeforeNavigateArgs& args, VARIANT_BOOL* pCancel)
{
    VARIANT url, flags, frame, post, postRef, headers;
    // Without post data, post stays VT_EMPTY from here, and VariantClear later needs a valid type
    // in it.
    for (VARIANT* p : {&url, &flags, &frame, &post, &postRef, &headers})
        ::VariantInit(p);
    V_VT(&url) = VT_BSTR;
    V_BSTR(&url) = MakeBstr(args.url);
    V_VT(&flags) = VT_I4;
    V_I4(&flags) = args.flags;
    V_VT(&frame) = VT_BSTR;
    // A null BSTR counts as an empty string, so no allocation is needed.
    V_BSTR(&frame) = args.targetFrame.empty() ? nullptr : MakeBstr(args.targetFrame);
    V_VT(&headers) = VT_BSTR;
    V_BSTR(&headers) = args.headers.empty() ? nullptr : MakeBstr(args.headers);
    if (!args.postData.empty()) {
        SAFEARRAY* pArray = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(args.postData.size()));
        void* pData = nullptr;
        ::SafeArrayAccessData(pArray, &pData);
        std::memcpy(pData, args.postData.data(), args.postData.size());
        ::SafeArrayUnaccessData(pArray);
        V_VT(&post) = VT_ARRAY | VT_UI1;
        V_ARRAY(&post) = pArray;
    }
    // The body sits behind two references: params[2] points to postRef, which points to post.
    V_VT(&postRef) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&postRef) = &post;

    VARIANT params[7];
    V_VT(&params[0]) = VT_BYREF | VT_BOOL;
    // The sink writes its answer straight into the caller's variable.
    V_BOOLREF(&params[0]) = pCancel;
    V_VT(&params[1]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[1]) = &headers;
    V_VT(&params[2]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[2]) = &postRef;
    V_VT(&params[3]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[3]) = &frame;
    V_VT(&params[4]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[4]) = &flags;
    V_VT(&params[5]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[5]) = &url;
    V_VT(&params[6]) = VT_DISPATCH;
    V_DISPATCH(&params[6]) = args.pDisp;

    const HRESULT hr = Invoke(pSink, DISPID_BEFORENAVIGATE2, params, 7);
    // Clearing post also destroys its array. postRef and params only borrow, so they are left
    // alone; clearing params[6] would release a reference never taken.
    for (VARIANT* p : {&url, &flags, &frame, &post, &headers})
        ::VariantClear(p);
    return hr;
}

HRESULT FireDocumentComplete(IDispatch* pSink, IDispatch* pDisp, const std::wstring& url)
{
    VARIANT address;
    V_VT(&address) = VT_BSTR;
    V_BSTR(&address) = MakeBstr(url);
    VARIANT params[2];
    V_VT(&params[0]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[0]) = &address;
    V_VT(&params[1]) = VT_DISPATCH;
    V_DISPATCH(&params[1]) = pDisp;
    const HRESULT hr = Invoke(pSink, DISPID_DOCUMENTCOMPLETE, params, 2);
    ::VariantClear(&address);
    return hr;
}

HRESULT FireTitleChange(IDispatch* pSink, const std::wstring& text)
{
    VARIANT params[1];
    V_VT(&params[0]) = VT_BSTR;
    // The text travels by value here, not behind a VARIANT reference.
    V_BSTR(&params[0]) = MakeBstr(text);
    const HRESULT hr = Invoke(pSink, DISPID_TITLECHANGE, params, 1);
    ::VariantClear(&params[0]);
    return hr;
}

HRESULT FireNavigateError(IDispatch* pSink, IDispatch* pDisp, const std::wstring& url, LONG status,
                          VARIANT_BOOL* pCancel)
{
    VARIANT address, frame, code;
    for (VARIANT* p : {&address, &frame, &code})
        ::VariantInit(p);
    V_VT(&address) = VT_BSTR;
    V_BSTR(&address) = MakeBstr(url);
    V_VT(&frame) = VT_BSTR;
    V_BSTR(&frame) = nullptr;
    V_VT(&code) = VT_I4;
    V_I4(&code) = status;

    VARIANT params[5];
    V_VT(&params[0]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&params[0]) = pCancel;
    V_VT(&params[1]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[1]) = &code;
    V_VT(&params[2]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[2]) = &frame;
    V_VT(&params[3]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params[3]) = &address;
    V_VT(&params[4]) = VT_DISPATCH;
    V_DISPATCH(&params[4]) = pDisp;

    const HRESULT hr = Invoke(pSink, DISPID_NAVIGATEERROR, params, 5);
    for (VARIANT* p : {&address, &frame, &code})
        ::VariantClear(p);
    return hr;
}

HRESULT FireNewWindow2(IDispatch* pSink, IDispatch** ppDisp, VARIANT_BOOL* pCancel)
{
    VARIANT params[2];
    V_VT(&params[0]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&params[0]) = pCancel;
    V_VT(&params[1]) = VT_BYREF | VT_DISPATCH;
    V_DISPATCHREF(&params[1]) = ppDisp;
    return Invoke(pSink, DISPID_NEWWINDOW2, params, 2);
}

HRESULT FireNewWindow3(IDispatch* pSink, const std::wstring& url, const std::wstring& context, LONG flags,
                       IDispatch** ppDisp, VARIANT_BOOL* pCancel)
{
    VARIANT params[5];
    V_VT(&params[0]) = VT_BSTR;
    V_BSTR(&params[0]) = url.empty() ? nullptr : MakeBstr(url);
    V_VT(&params[1]) = VT_BSTR;
    V_BSTR(&params[1]) = context.empty() ? nullptr : MakeBstr(context);
    V_VT(&params[2]) = VT_I4;
    V_I4(&params[2]) = flags;
    V_VT(&params[3]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&params[3]) = pCancel;
    V_VT(&params[4]) = VT_BYREF | VT_DISPATCH;
    V_DISPATCHREF(&params[4]) = ppDisp;
    const HRESULT hr = Invoke(pSink, DISPID_NEWWINDOW3, params, 5);
    ::VariantClear(&params[0]);
    ::VariantClear(&params[1]);
    return hr;
}

// The arguments go through untouched: the caller orders them last parameter first and frees them.
HRESULT FireRaw(IDispatch* pSink, DISPID dispId, VARIANT* pArgs, UINT cArgs)
{
    return Invoke(pSink, dispId, pArgs, cArgs);
}
