// Delivers DWebBrowserEvents2 notifications to an event sink with the
// argument layout the WebBrowser control itself uses (arguments in reverse
// order, by reference, post data as a byte array behind two references).
// The platform's engine under test renders no pages, so document-complete,
// title-change and frame navigations have to be delivered this way.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

struct BeforeNavigateArgs {
    IDispatch* pDisp = nullptr;  // the page's or the frame's browser object
    std::wstring url;
    LONG flags = 0;
    std::wstring targetFrame;
    std::vector<BYTE> postData;
    std::wstring headers;
};

// Fires BeforeNavigate2; *pCancel goes in and comes back as the sink left it.
HRESULT FireBeforeNavigate2(IDispatch* pSink, const BeforeNavigateArgs& args, VARIANT_BOOL* pCancel);
HRESULT FireDocumentComplete(IDispatch* pSink, IDispatch* pDisp, const std::wstring& url);
HRESULT FireTitleChange(IDispatch* pSink, const std::wstring& text);
// Fires NavigateError for pDisp's navigation to url with the status the
// engine reports; *pCancel goes in and comes back as the sink left it.
HRESULT FireNavigateError(IDispatch* pSink, IDispatch* pDisp, const std::wstring& url, LONG status,
                          VARIANT_BOOL* pCancel);
// Fires NewWindow2, the page's request for a window of its own without its
// address: *ppDisp (null going in) is where a host would put the window.
HRESULT FireNewWindow2(IDispatch* pSink, IDispatch** ppDisp, VARIANT_BOOL* pCancel);
// Fires NewWindow3 with the address the window is for, the address of the
// page asking, and NWMF flags; otherwise as FireNewWindow2.
HRESULT FireNewWindow3(IDispatch* pSink, const std::wstring& url, const std::wstring& context, LONG flags,
                       IDispatch** ppDisp, VARIANT_BOOL* pCancel);
// Calls Invoke with the given arguments as they are, for malformed events.
HRESULT FireRaw(IDispatch* pSink, DISPID dispId, VARIANT* pArgs, UINT cArgs);
