// What the tests of an unreachable portal stand on: a clock the test
// advances itself, a stand-in for the system's network list whose notices
// the test sends, a port that refuses, and a second listener on a page
// control's browser that sees each navigation and, after the control's own
// listener, how a failed navigation was left.
#pragma once

#include "framework/ComObject.h"
#include "framework/Handles.h"
#include "web/HtmlView.h"
#include "web/RetryClock.h"

#include <windows.h>
#include <exdisp.h>
#include <netlistmgr.h>
#include <ocidl.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class TestRetryClock : public IRetryClock {
public:
    // Every wait asked for, in milliseconds, in order.
    std::vector<UINT> waits;
    bool running = false;
    // A wait was started while another still ran.
    bool overlapped = false;

    void Start(UINT delayMs) override
    {
        overlapped = overlapped || running;
        waits.push_back(delayMs);
        running = true;
    }
    void Stop() override { running = false; }
};

// The system's network list as the control reaches it: a connection point
// container with the connectivity notices' point.
class NetworkListStandIn : public ComObject<IConnectionPointContainer, IConnectionPoint> {
public:
    static ComPtr<NetworkListStandIn> Make();

    // The control's listener while it is connected.
    ComPtr<INetworkListManagerEvents> listener;
    int advises = 0;
    int unadvises = 0;

    // What the control is handed in place of the system's network list.
    IUnknown* List() { return static_cast<IConnectionPointContainer*>(this); }
    // Tells the connected listener, as the system would; false when none is.
    bool Notify(NLM_CONNECTIVITY connectivity);

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** ppEnum) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;
    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* pIID) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD dwCookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** ppEnum) override;

private:
    NetworkListStandIn() = default;
    ~NetworkListStandIn() override = default;
};

// Listens to a view's browser after the view itself.
class NavigationRecorder : public ComObject<IDispatch, ComAlias<DWebBrowserEvents2, IDispatch>> {
public:
    // Connected to view's browser; null when it cannot be.
    static ComPtr<NavigationRecorder> ConnectTo(CHtmlView& view);
    void Disconnect();

    struct Failure {
        std::wstring url;
        LONG status;
        bool cancelled;  // as the view left the cancel flag
    };
    std::vector<Failure> failures;
    // Every address the browser was about to navigate to.
    std::vector<std::wstring> navigations;
    size_t CountOf(const std::wstring& address) const;
    // Failures of navigations to address that the view cancelled. (Where
    // the engine is missing, a page that answers fails once more after its
    // status, and so does the blank document under the client's page.)
    size_t CountedFailuresOf(const std::wstring& address) const;
    size_t FailuresOf(const std::wstring& address) const;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                            DISPID* rgDispId) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                     UINT* puArgErr) override;

private:
    NavigationRecorder() = default;
    ~NavigationRecorder() override = default;
    ComPtr<IConnectionPoint> m_pPoint;
    DWORD m_dwCookie = 0;
};

// An address on 127.0.0.1 where nothing listens: connecting is refused.
std::wstring RefusingAddress(const std::wstring& pathAndQuery);

// A portal that accepts every connection and never answers: a hotel's
// network that swallows packets, a server stuck under load. It holds each
// connection until it stops, or, told so, closes each at once without a
// word, as a server that goes down under the request does.
class SilentLoopbackListener {
public:
    explicit SilentLoopbackListener(bool closeEachConnection = false) : m_bClose(closeEachConnection) {}
    ~SilentLoopbackListener();
    SilentLoopbackListener(const SilentLoopbackListener&) = delete;
    SilentLoopbackListener& operator=(const SilentLoopbackListener&) = delete;

    bool Start();
    // "http://127.0.0.1:PORT" followed by pathAndQuery.
    std::wstring Url(const std::wstring& pathAndQuery) const;
    // Connections accepted so far.
    size_t Accepted() const { return m_accepted; }

private:
    void AcceptLoop();

    UINT_PTR m_listener = ~static_cast<UINT_PTR>(0);
    unsigned short m_port = 0;
    std::atomic<bool> m_running{false};
    std::atomic<size_t> m_accepted{0};
    std::vector<UINT_PTR> m_held;
    std::thread m_thread;
    bool m_wsaStarted = false;
    bool m_bClose;
};

// Watches, every few milliseconds and inside any modal loop on this thread,
// for a dialog that is not the test's own becoming visible: a question of
// the engine put to the player. Each one seen is counted, its title kept,
// and answered No at once, so that a test of a broken version ends.
class EnginePromptWatch {
public:
    EnginePromptWatch();
    ~EnginePromptWatch();
    EnginePromptWatch(const EnginePromptWatch&) = delete;
    EnginePromptWatch& operator=(const EnginePromptWatch&) = delete;

    size_t Seen() const { return m_titles.size(); }
    const std::vector<std::wstring>& Titles() const { return m_titles; }

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK LookAt(HWND hWnd, LPARAM lParam);

    UINT_PTR m_timer = 0;
    std::vector<std::wstring> m_titles;
};
