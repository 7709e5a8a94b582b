// The browser's side of the control answers the engine exactly what it
// always has: each interface through the same part of the object (the engine
// compares the pointers it gets), and nothing more.
#include "framework/Handles.h"
#include "support/InterfaceAnswers.h"
#include "support/PageFailureTesting.h"
#include "web/BrowserEventSink.h"
#include "web/BrowserSite.h"
#include "web/NetworkWatch.h"

#include <gtest/gtest.h>

#include <docobj.h>
#include <exdisp.h>
#include <mshtmhst.h>
#include <servprov.h>
#include <urlmon.h>

#include <new>

namespace {

// Pins which base of the site answers each interface. The site has several COM bases, each with
// its own address inside the object, so a cast through another base would give a different pointer
// even though the object is the same. Rows with a null pointer are interfaces the site must not
// offer.
TEST(ComAnswers, TheSiteAnswersItsContainerInterfacesEachThroughItsOwnPart)
{
    // No view is needed, as only interface answers are asked for. The non-throwing new gives null
    // when memory runs out, which the next line turns into a test failure.
    ComPtr<CBrowserSite> site(new (std::nothrow) CBrowserSite(nullptr));
    ASSERT_TRUE(site);
    CBrowserSite* const p = site.get();
    const void* const clientSite = static_cast<IOleClientSite*>(p);
    // IOleWindow is a base of both IOleInPlaceSite and IOleInPlaceFrame, so it could be answered
    // through either. The table fixes it to this one.
    const void* const inPlaceSite = static_cast<IOleInPlaceSite*>(p);
    const void* const frame = static_cast<IOleInPlaceFrame*>(p);
    // IHttpSecurity derives from IWindowForBindingUI, so both rows expect this one address.
    const void* const security = static_cast<IHttpSecurity*>(p);
    // The cast picks one base, because the site reaches IUnknown by several paths and a direct
    // conversion would be ambiguous. The IUnknown row expects this same part: COM tells objects
    // apart by that pointer, so it must not vary.
    ExpectInterfaceAnswers(static_cast<IOleClientSite*>(p), {
                                           {&IID_IUnknown, "IUnknown", clientSite},
                                           {&IID_IOleClientSite, "IOleClientSite", clientSite},
                                           {&IID_IOleWindow, "IOleWindow", inPlaceSite},
                                           {&IID_IOleInPlaceSite, "IOleInPlaceSite", inPlaceSite},
                                           {&IID_IOleInPlaceUIWindow, "IOleInPlaceUIWindow", frame},
                                           {&IID_IOleInPlaceFrame, "IOleInPlaceFrame", frame},
                                           {&IID_IDocHostUIHandler, "IDocHostUIHandler",
                                            static_cast<IDocHostUIHandler*>(p)},
                                           {&IID_IOleCommandTarget, "IOleCommandTarget",
                                            static_cast<IOleCommandTarget*>(p)},
                                           {&IID_IServiceProvider, "IServiceProvider",
                                            static_cast<IServiceProvider*>(p)},
                                           {&IID_IHttpSecurity, "IHttpSecurity", security},
                                           {&IID_IWindowForBindingUI, "IWindowForBindingUI", security},
                                           {&IID_IDispatch, "IDispatch", nullptr},
                                           {&IID_IOleInPlaceSiteEx, "IOleInPlaceSiteEx", nullptr},
                                           {&__uuidof(IDocHostUIHandler2), "IDocHostUIHandler2", nullptr},
                                           {&__uuidof(IDocHostShowUI), "IDocHostShowUI", nullptr},
                                           {&IID_IAuthenticate, "IAuthenticate", nullptr},
                                       });
}

// DWebBrowserEvents2 is a dispatch interface, its events arriving through IDispatch::Invoke, so
// its row expects the IDispatch pointer. The older DWebBrowserEvents set is to be refused.
TEST(ComAnswers, TheEventSinkAnswersTheBrowsersEventsThroughIDispatch)
{
    ComPtr<CBrowserEventSink> sink(new (std::nothrow) CBrowserEventSink(nullptr));
    ASSERT_TRUE(sink);
    const void* const dispatch = static_cast<IDispatch*>(sink.get());
    ExpectInterfaceAnswers(sink.get(), {
                                           {&IID_IUnknown, "IUnknown", dispatch},
                                           {&IID_IDispatch, "IDispatch", dispatch},
                                           {&DIID_DWebBrowserEvents2, "DWebBrowserEvents2", dispatch},
                                           {&DIID_DWebBrowserEvents, "DWebBrowserEvents", nullptr},
                                           {&IID_IOleClientSite, "IOleClientSite", nullptr},
                                       });
}

// The watch is asked for the list manager's events and for two interfaces it must refuse: the
// events of single networks, and IDispatch.
TEST(ComAnswers, TheNetworkWatchAnswersOnlyTheNetworkListsNotices)
{
    ComPtr<NetworkListStandIn> list = NetworkListStandIn::Make();
    ASSERT_TRUE(list);
    ComPtr<CNetworkWatch> watch = CNetworkWatch::Start([] {}, list->List());
    ASSERT_TRUE(watch);
    const void* const events = static_cast<INetworkListManagerEvents*>(watch.get());
    ExpectInterfaceAnswers(watch.get(), {
                                            {&IID_IUnknown, "IUnknown", events},
                                            {&IID_INetworkListManagerEvents, "INetworkListManagerEvents", events},
                                            {&IID_INetworkEvents, "INetworkEvents", nullptr},
                                            {&IID_IDispatch, "IDispatch", nullptr},
                                        });
    watch->Stop();
}

}  // namespace
