// A view whose browser cannot be made says which step refused. The system's
// class table is the seam: a class object registered for the browser's class
// in this process is what CoCreateInstance asks, so the view gets a stand-in
// that passes every call on to a real browser except the one step a case
// makes fail.
#include "framework/ComObject.h"
#include "framework/Diagnostics.h"
#include "framework/Handles.h"
#include "framework/Wnd.h"
#include "support/DebugOutputCapture.h"
#include "web/HtmlView.h"

#include <gtest/gtest.h>

#include <exdisp.h>
#include <ocidl.h>
#include <olectl.h>
#include <oleidl.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

enum class Step { kCreate, kSetClientSite, kWebBrowser, kConnectionPoints, kFindPoint, kAdvise, kDoVerb };

// The browser's event connection, refusing the advice when told.
class StandInPoint : public ComObject<IConnectionPoint> {
public:
    StandInPoint(ComPtr<IConnectionPoint> inner, bool refuseAdvise)
        : m_inner(std::move(inner)), m_refuseAdvise(refuseAdvise)
    {
    }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* pIID) override
    {
        return m_inner->GetConnectionInterface(pIID);
    }
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override
    {
        return m_inner->GetConnectionPointContainer(ppCPC);
    }
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override
    {
        // A refusal leaves the cookie unwritten and the real connection point unasked, so there is
        // no advice for anyone to take back later.
        return m_refuseAdvise ? CONNECT_E_ADVISELIMIT : m_inner->Advise(pUnkSink, pdwCookie);
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD dwCookie) override { return m_inner->Unadvise(dwCookie); }
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** ppEnum) override
    {
        return m_inner->EnumConnections(ppEnum);
    }

private:
    ComPtr<IConnectionPoint> m_inner;
    bool m_refuseAdvise;
};

// The browser as the view reaches it: its OLE object and its connection
// points are the stand-in's, every other interface the real browser's own.
class StandInBrowser : public ComObject<IOleObject, IConnectionPointContainer> {
public:
    StandInBrowser(ComPtr<IOleObject> inner, Step failing) : m_inner(std::move(inner)), m_failing(failing) {}

    // The refusals come first because IConnectionPointContainer is one of this class's own bases
    // and would otherwise be answered by the ComObject call. IWebBrowser2 is not a base, so
    // without its refusal the request would fall through to the real browser. An interface
    // obtained that way belongs to the real object: later calls on it, QueryInterface included, no
    // longer pass through here.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if ((m_failing == Step::kWebBrowser && IsEqualIID(riid, IID_IWebBrowser2)) ||
            (m_failing == Step::kConnectionPoints && IsEqualIID(riid, IID_IConnectionPointContainer)))
            return E_NOINTERFACE;
        const HRESULT own = ComObject::QueryInterface(riid, ppv);
        return SUCCEEDED(own) ? own : m_inner->QueryInterface(riid, ppv);
    }

    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** ppEnum) override
    {
        return Container()->EnumConnectionPoints(ppEnum);
    }
    // Wraps the real connection point so that Advise can be refused later. The wrapper is handed
    // out for every failing step that gets this far, and it refuses only when the step is kAdvise.
    // On either failure the caller's pointer stays null.
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override
    {
        *ppCP = nullptr;
        if (m_failing == Step::kFindPoint)
            return CONNECT_E_NOCONNECTION;
        ComPtr<IConnectionPoint> inner;
        const HRESULT hr = Container()->FindConnectionPoint(riid, inner.put());
        if (FAILED(hr))
            return hr;
        *ppCP = new StandInPoint(std::move(inner), m_failing == Step::kAdvise);
        return S_OK;
    }

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* pClientSite) override
    {
        // The condition covers both tests before the question mark: only a real site is refused.
        // SetClientSite(nullptr), the call that takes a site away, still reaches the real browser,
        // so cleaning up after a failure works as usual.
        return m_failing == Step::kSetClientSite && pClientSite ? E_UNEXPECTED : m_inner->SetClientSite(pClientSite);
    }
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** ppClientSite) override
    {
        return m_inner->GetClientSite(ppClientSite);
    }
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR app, LPCOLESTR object) override
    {
        return m_inner->SetHostNames(app, object);
    }
    HRESULT STDMETHODCALLTYPE Close(DWORD dwSaveOption) override { return m_inner->Close(dwSaveOption); }
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* pmk) override { return m_inner->SetMoniker(which, pmk); }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** ppmk) override
    {
        return m_inner->GetMoniker(assign, which, ppmk);
    }
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* pData, BOOL creation, DWORD reserved) override
    {
        return m_inner->InitFromData(pData, creation, reserved);
    }
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD reserved, IDataObject** ppData) override
    {
        return m_inner->GetClipboardData(reserved, ppData);
    }
    HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG msg, IOleClientSite* site, LONG index, HWND parent,
                                     LPCRECT rect) override
    {
        // Refuses whatever verb is asked, not just activation in place. Which verb the view used
        // is checked by the test, through the text of the traced call.
        return m_failing == Step::kDoVerb ? OLEOBJ_E_INVALIDVERB
                                          : m_inner->DoVerb(verb, msg, site, index, parent, rect);
    }
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** ppEnum) override { return m_inner->EnumVerbs(ppEnum); }
    HRESULT STDMETHODCALLTYPE Update() override { return m_inner->Update(); }
    HRESULT STDMETHODCALLTYPE IsUpToDate() override { return m_inner->IsUpToDate(); }
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* pClsid) override { return m_inner->GetUserClassID(pClsid); }
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* pType) override
    {
        return m_inner->GetUserType(form, pType);
    }
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override { return m_inner->SetExtent(aspect, size); }
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override { return m_inner->GetExtent(aspect, size); }
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* cookie) override { return m_inner->Advise(sink, cookie); }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override { return m_inner->Unadvise(cookie); }
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** ppEnum) override { return m_inner->EnumAdvise(ppEnum); }
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override
    {
        return m_inner->GetMiscStatus(aspect, status);
    }
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) override { return m_inner->SetColorScheme(palette); }

private:
    // Asks the real browser again on each call. The returned pointer is a temporary that lives
    // until the end of the caller's statement, long enough for the one call made through it.
    ComPtr<IConnectionPointContainer> Container() const { return m_inner.As<IConnectionPointContainer>(); }

    ComPtr<IOleObject> m_inner;
    Step m_failing;
};

// Hands out the stand-in, or refuses to make any.
class StandInFactory : public ComObject<IClassFactory> {
public:
    // A null browser is allowed and means that creation itself is to fail.
    explicit StandInFactory(ComPtr<StandInBrowser> browser) : m_browser(std::move(browser)) {}
    int asked = 0;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override
    {
        ++asked;
        *ppv = nullptr;
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        return m_browser ? m_browser->QueryInterface(riid, ppv) : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    ComPtr<StandInBrowser> m_browser;
};

// Runs the whole creation once per step, with everything before that step answered by the real
// browser. Each case expects no window, no browser, and a single traced line that names the
// refused call and its HRESULT.
TEST(BrowserCreation, AFailedStepIsTracedByItsCallAndTheViewIsNotMade)
{
    const struct {
        Step step;
        const char* name;
        // The start of the call as it stands in the view's source, cut off before the arguments
        // that don't matter here. Rewording that call in the view means changing the row as well.
        std::wstring call;
        HRESULT answer;
    } rows[] = {
        {Step::kCreate, "the browser's creation", L"::CoCreateInstance(CLSID_WebBrowser,", E_OUTOFMEMORY},
        {Step::kSetClientSite, "the site", L"m_pOleObject->SetClientSite(", E_UNEXPECTED},
        {Step::kWebBrowser, "the browser interface", L"m_pOleObject.As(&m_pBrowser)", E_NOINTERFACE},
        {Step::kConnectionPoints, "the connection points", L"m_pOleObject.As(&pContainer)", E_NOINTERFACE},
        {Step::kFindPoint, "the events' connection point", L"pContainer->FindConnectionPoint(DIID_DWebBrowserEvents2,",
         CONNECT_E_NOCONNECTION},
        {Step::kAdvise, "the event sink's advice", L"m_pConnectionPoint->Advise(", CONNECT_E_ADVISELIMIT},
        {Step::kDoVerb, "the activation in place", L"m_pOleObject->DoVerb(OLEIVERB_INPLACEACTIVATE,",
         OLEOBJ_E_INVALIDVERB},
    };
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"host", WS_POPUP, RECT{50, 50, 450, 350}, nullptr, 0));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Made before the stand-in takes the class's place.
        ComPtr<IOleObject> real;
        ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                                    reinterpret_cast<void**>(real.put())));
        ComPtr<StandInBrowser> browser;
        // For kCreate the pointer stays null, which makes the factory answer E_OUTOFMEMORY.
        if (row.step != Step::kCreate)
            browser = ComPtr<StandInBrowser>(new StandInBrowser(real, row.step));
        ComPtr<StandInFactory> factory(new StandInFactory(browser));
        DWORD registration = 0;
        // REGCLS_MULTIPLEUSE keeps the class object available after its first use, so a second
        // attempt by the view would be counted in asked and not go to the system's own class.
        ASSERT_HRESULT_SUCCEEDED(::CoRegisterClassObject(CLSID_WebBrowser, static_cast<IClassFactory*>(factory.get()),
                                                         CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration));
        // From here to the revoke there is no ASSERT. One that failed would return with the
        // factory still registered, and later creations of the browser in this process could be
        // sent to it.
        DebugOutputCapture debugger;

        // Owned here because a view whose creation fails is not deleted along with a window.
        auto view = std::make_unique<CHtmlView>();
        const BOOL created = view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 300, 200}, &host, 4242);
        // Taken right after Create, so that nothing traced by the revoke or the checks counts as
        // the view's.
        const std::vector<std::wstring> lines = debugger.Lines();
        ::CoRevokeClassObject(registration);

        EXPECT_EQ(1, factory->asked) << "the view did not reach the stand-in";
        EXPECT_FALSE(created);
        EXPECT_EQ(nullptr, view->GetSafeHwnd());
        EXPECT_EQ(nullptr, view->GetBrowser());
        std::vector<std::wstring> viewLines;
        for (const std::wstring& line : lines) {
            // Other code in the process may write debug output too; only lines carrying the view's
            // source file name are judged.
            if (line.find(L"web/HtmlView.cpp(") != std::wstring::npos)
                viewLines.push_back(line);
        }
        // An ASSERT, since the checks below read the first element. More than one line would mean
        // that a step after the refused one was still tried, or that one failure was reported
        // twice.
        ASSERT_EQ(1u, viewLines.size()) << "one step failed, and only that step is traced";
        EXPECT_NE(std::wstring::npos, viewLines[0].find(row.call)) << viewLines[0].c_str();
        // HRESULT is signed and failures are negative, so the cast gives the formatter the plain
        // bit pattern: E_OUTOFMEMORY becomes 0x8007000E.
        EXPECT_NE(std::wstring::npos,
                  viewLines[0].find(L" failed, HRESULT " + HexStatusText(static_cast<unsigned long>(row.answer))))
            << viewLines[0].c_str();
    }
}

}  // namespace
