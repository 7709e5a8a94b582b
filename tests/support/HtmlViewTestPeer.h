// What the tests reach inside a browser view, kept out of the view's own
// interface: the event sink the engine calls, and a stand-in for the
// browser the view asks.
#pragma once

#include "web/HtmlView.h"
#include "web/BrowserEventSink.h"

class CHtmlViewTestPeer {
public:
    // The DWebBrowserEvents2 sink the browser calls, so tests can deliver
    // events that the platform's engine would; no reference is added.
    static IDispatch* EventSink(const CHtmlView& view) { return view.m_pEventSink.get(); }
    // Puts an object in the browser's place for the view's own calls to it
    // (navigation, refresh, key translation), so tests can see what the
    // browser is asked; the object keeps the browser itself if it needs it.
    static void SetBrowser(CHtmlView& view, IWebBrowser2* pBrowser)
    {
        if (pBrowser)
            pBrowser->AddRef();
        view.m_pBrowser = ComPtr<IWebBrowser2>(pBrowser);
    }
};
