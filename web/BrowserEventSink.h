// Receives the WebBrowser control's DWebBrowserEvents2 notifications, for
// the page and each of its frames, and turns the ones the client uses into
// calls on the view. The view owns one reference and the browser's
// connection point another until it is unadvised.
//
// Two decisions are the sink's own, so that no view can get them wrong: the
// engine never opens a window of its own (NewWindow2 and NewWindow3 are
// always cancelled, the view only hears the address), and the page itself
// goes nowhere its view does not allow (CHtmlView::MayNavigateTopLevel).
#pragma once

#include "framework/ComObject.h"

#include <windows.h>
#include <exdisp.h>
#include <oaidl.h>

class CHtmlView;

class CBrowserEventSink : public ComObject<IDispatch, ComAlias<DWebBrowserEvents2, IDispatch>> {
public:
    explicit CBrowserEventSink(CHtmlView* pView);
    // Cuts the link to the view; later events are ignored.
    void Detach() { m_pView = nullptr; }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                            DISPID* rgDispId) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                     UINT* puArgErr) override;

private:
    ~CBrowserEventSink() override;
    HRESULT BeforeNavigate2(const DISPPARAMS& params);
    HRESULT NavigateComplete2(const DISPPARAMS& params);
    HRESULT DocumentComplete(const DISPPARAMS& params);
    HRESULT TitleChange(const DISPPARAMS& params);
    HRESULT NavigateError(const DISPPARAMS& params);
    HRESULT NewWindow2(const DISPPARAMS& params);
    HRESULT NewWindow3(const DISPPARAMS& params);

    CHtmlView* m_pView;
};
