// The sockets' header goes before the system's, which would bring the old one.
#include <winsock2.h>

#include "support/PageFailureTesting.h"

#include <exdisp.h>
#include <exdispid.h>
#include <olectl.h>

#include <new>
#include <string>

ComPtr<NetworkListStandIn> NetworkListStandIn::Make()
{
    return ComPtr<NetworkListStandIn>(new (std::nothrow) NetworkListStandIn());
}

bool NetworkListStandIn::Notify(NLM_CONNECTIVITY connectivity)
{
    ComPtr<INetworkListManagerEvents> pListener(listener);
    if (!pListener)
        return false;
    pListener->ConnectivityChanged(connectivity);
    return true;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::EnumConnectionPoints(IEnumConnectionPoints** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    if (!ppCP)
        return E_POINTER;
    *ppCP = nullptr;
    if (!IsEqualIID(riid, IID_INetworkListManagerEvents))
        return CONNECT_E_NOCONNECTION;
    *ppCP = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::GetConnectionInterface(IID* pIID)
{
    if (!pIID)
        return E_POINTER;
    *pIID = IID_INetworkListManagerEvents;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    if (!ppCPC)
        return E_POINTER;
    *ppCPC = static_cast<IConnectionPointContainer*>(this);
    AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::Advise(IUnknown* pUnkSink, DWORD* pdwCookie)
{
    if (!pUnkSink || !pdwCookie)
        return E_POINTER;
    if (listener)
        return CONNECT_E_ADVISELIMIT;
    if (FAILED(pUnkSink->QueryInterface(IID_INetworkListManagerEvents, reinterpret_cast<void**>(listener.put()))))
        return CONNECT_E_CANNOTCONNECT;
    ++advises;
    *pdwCookie = 1;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::Unadvise(DWORD dwCookie)
{
    if (dwCookie != 1 || !listener)
        return CONNECT_E_NOCONNECTION;
    listener.reset();
    ++unadvises;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NetworkListStandIn::EnumConnections(IEnumConnections** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

ComPtr<NavigationRecorder> NavigationRecorder::ConnectTo(CHtmlView& view)
{
    ComPtr<NavigationRecorder> pRecorder(new (std::nothrow) NavigationRecorder());
    ComPtr<IConnectionPointContainer> pContainer;
    IWebBrowser2* pBrowser = view.GetBrowser();
    if (!pRecorder || !pBrowser ||
        FAILED(pBrowser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(pContainer.put()))) ||
        FAILED(pContainer->FindConnectionPoint(DIID_DWebBrowserEvents2, pRecorder->m_pPoint.put())) ||
        FAILED(pRecorder->m_pPoint->Advise(static_cast<IDispatch*>(pRecorder.get()), &pRecorder->m_dwCookie)))
        return ComPtr<NavigationRecorder>();
    return pRecorder;
}

void NavigationRecorder::Disconnect()
{
    ComPtr<IConnectionPoint> pPoint(std::move(m_pPoint));
    if (pPoint)
        pPoint->Unadvise(m_dwCookie);
}

size_t NavigationRecorder::CountOf(const std::wstring& address) const
{
    size_t count = 0;
    for (const std::wstring& navigation : navigations)
        count += navigation == address ? 1 : 0;
    return count;
}

size_t NavigationRecorder::CountedFailuresOf(const std::wstring& address) const
{
    size_t count = 0;
    for (const Failure& failure : failures)
        count += failure.url == address && failure.cancelled ? 1 : 0;
    return count;
}

size_t NavigationRecorder::FailuresOf(const std::wstring& address) const
{
    size_t count = 0;
    for (const Failure& failure : failures)
        count += failure.url == address ? 1 : 0;
    return count;
}

HRESULT STDMETHODCALLTYPE NavigationRecorder::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo)
        *pctinfo = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE NavigationRecorder::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    if (ppTInfo)
        *ppTInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE NavigationRecorder::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

namespace {

const VARIANT* Resolved(const VARIANT& arg)
{
    const VARIANT* p = &arg;
    while (p && V_VT(p) == (VT_BYREF | VT_VARIANT))
        p = V_VARIANTREF(p);
    return p;
}

std::wstring TextOf(const VARIANT& arg)
{
    const VARIANT* p = Resolved(arg);
    if (p && V_VT(p) == VT_BSTR && V_BSTR(p))
        return std::wstring(V_BSTR(p), ::SysStringLen(V_BSTR(p)));
    return std::wstring();
}

LONG NumberOf(const VARIANT& arg)
{
    const VARIANT* p = Resolved(arg);
    return p && V_VT(p) == VT_I4 ? V_I4(p) : -1;
}

}  // namespace

HRESULT STDMETHODCALLTYPE NavigationRecorder::Invoke(DISPID dispIdMember, REFIID, LCID, WORD,
                                                     DISPPARAMS* pDispParams, VARIANT*, EXCEPINFO*, UINT*)
{
    if (!pDispParams)
        return S_OK;
    if (dispIdMember == DISPID_BEFORENAVIGATE2 && pDispParams->cArgs == 7)
        navigations.push_back(TextOf(pDispParams->rgvarg[5]));
    if (dispIdMember == DISPID_NAVIGATEERROR && pDispParams->cArgs == 5) {
        const VARIANT& cancel = pDispParams->rgvarg[0];
        const bool cancelled = V_VT(&cancel) == (VT_BOOL | VT_BYREF) && V_BOOLREF(&cancel) &&
                               *V_BOOLREF(&cancel) != VARIANT_FALSE;
        failures.push_back(Failure{TextOf(pDispParams->rgvarg[3]), NumberOf(pDispParams->rgvarg[1]), cancelled});
    }
    return S_OK;
}

std::wstring RefusingAddress(const std::wstring& pathAndQuery)
{
    // A port the system just handed out and took back: nothing listens there.
    WSADATA data{};
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return std::wstring();
    unsigned short port = 0;
    const SOCKET probe = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    if (probe != INVALID_SOCKET && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ::ntohs(address.sin_port);
    if (probe != INVALID_SOCKET)
        ::closesocket(probe);
    ::WSACleanup();
    return port ? L"http://127.0.0.1:" + std::to_wstring(port) + pathAndQuery : std::wstring();
}

SilentLoopbackListener::~SilentLoopbackListener()
{
    m_running = false;
    if (m_listener != INVALID_SOCKET)
        ::closesocket(m_listener);
    if (m_thread.joinable())
        m_thread.join();
    for (UINT_PTR held : m_held)
        ::closesocket(held);
    if (m_wsaStarted)
        ::WSACleanup();
}

bool SilentLoopbackListener::Start()
{
    WSADATA data{};
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return false;
    m_wsaStarted = true;
    const SOCKET listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener == INVALID_SOCKET)
        return false;
    m_listener = listener;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ::ntohs(address.sin_port);
    m_running = true;
    m_thread = std::thread([this] { AcceptLoop(); });
    return true;
}

void SilentLoopbackListener::AcceptLoop()
{
    while (m_running) {
        const SOCKET client = ::accept(m_listener, nullptr, nullptr);
        if (client == INVALID_SOCKET)
            break;
        ++m_accepted;
        if (m_bClose) {
            // Read what came, so that the close is an orderly one, not a reset.
            char request[4096];
            ::recv(client, request, sizeof(request), 0);
            ::shutdown(client, SD_BOTH);
            ::closesocket(client);
            continue;
        }
        m_held.push_back(client);
    }
}

std::wstring SilentLoopbackListener::Url(const std::wstring& pathAndQuery) const
{
    return L"http://127.0.0.1:" + std::to_wstring(m_port) + pathAndQuery;
}

namespace {

EnginePromptWatch* g_pPromptWatch = nullptr;

}  // namespace

EnginePromptWatch::EnginePromptWatch()
{
    g_pPromptWatch = this;
    m_timer = ::SetTimer(nullptr, 0, 10, Look);
}

EnginePromptWatch::~EnginePromptWatch()
{
    if (m_timer)
        ::KillTimer(nullptr, m_timer);
    g_pPromptWatch = nullptr;
}

void CALLBACK EnginePromptWatch::Look(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pPromptWatch)
        ::EnumThreadWindows(::GetCurrentThreadId(), LookAt, 0);
}

BOOL CALLBACK EnginePromptWatch::LookAt(HWND hWnd, LPARAM)
{
    wchar_t className[16] = {};
    ::GetClassNameW(hWnd, className, 16);
    const auto hInstance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(hWnd, GWLP_HINSTANCE));
    if (::lstrcmpW(className, L"#32770") != 0 || !::IsWindowVisible(hWnd) || hInstance == ::GetModuleHandleW(nullptr))
        return TRUE;
    wchar_t title[256] = {};
    ::GetWindowTextW(hWnd, title, 256);
    g_pPromptWatch->m_titles.push_back(title);
    ::EndDialog(hWnd, ERROR_CANCELLED);
    return TRUE;
}
