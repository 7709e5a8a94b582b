// A browser control hosted the way the windows host theirs: in place of a
// placeholder of a test dialog; and the host interface the engine talks to.
#pragma once

#include "framework/Dialog.h"
#include "framework/Dpi.h"
#include "framework/Handles.h"
#include "support/HtmlViewTestPeer.h"
#include "test_resource.h"
#include "web/HtmlCtrl.h"

#include <gtest/gtest.h>

#include <mshtmhst.h>
#include <oleidl.h>

// The host's IDocHostUIHandler, as the engine finds it through its client site.
inline ComPtr<IDocHostUIHandler> HostHandlerOf(IWebBrowser2* pBrowser)
{
    ComPtr<IOleObject> pOleObject;
    ComPtr<IOleClientSite> pSite;
    ComPtr<IDocHostUIHandler> pHandler;
    if (pBrowser && SUCCEEDED(pBrowser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(pOleObject.put()))) &&
        SUCCEEDED(pOleObject->GetClientSite(pSite.put())) && pSite)
        pSite->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(pHandler.put()));
    return pHandler;
}

// One extra reference on each object a browser view holds, so that a test
// can read from their counts, on release, that the view has let them go.
struct BrowserReferences {
    IWebBrowser2* pBrowser = nullptr;
    IDispatch* pSink = nullptr;
    IOleClientSite* pSite = nullptr;

    explicit BrowserReferences(CHtmlView& view)
    {
        pBrowser = view.GetBrowser();
        pBrowser->AddRef();
        pSink = CHtmlViewTestPeer::EventSink(view);
        pSink->AddRef();
        ComPtr<IOleObject> pOleObject;
        pBrowser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(pOleObject.put()));
        pOleObject->GetClientSite(&pSite);
    }
    void ExpectAllReleased()
    {
        EXPECT_EQ(pSink->Release(), 0u);
        EXPECT_EQ(pSite->Release(), 0u);
        EXPECT_EQ(pBrowser->Release(), 0u);
    }
};

class HostDialog : public CDialog {
public:
    HostDialog() : CDialog(IDD_TEST_POPUP) {}
    // Found at the scale it opened at, as the program's dialogs take theirs.
    BOOL OnInitDialog() override
    {
        SetDpi(GetDpiForWindowOr96(m_hWnd));
        return CDialog::OnInitDialog();
    }
    CHtmlCtrl page;
};
