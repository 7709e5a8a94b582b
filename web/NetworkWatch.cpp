#include "web/NetworkWatch.h"

#include "framework/Diagnostics.h"


#include <new>
#include <utility>

namespace {

// Any way out beyond the local machine: a network the player has just
// joined may reach the portal even before the system sees the internet.
constexpr int kReachesOut = NLM_CONNECTIVITY_IPV4_SUBNET | NLM_CONNECTIVITY_IPV4_LOCALNETWORK |
                            NLM_CONNECTIVITY_IPV4_INTERNET | NLM_CONNECTIVITY_IPV6_SUBNET |
                            NLM_CONNECTIVITY_IPV6_LOCALNETWORK | NLM_CONNECTIVITY_IPV6_INTERNET;

}  // namespace

CNetworkWatch::CNetworkWatch(Callback onBack) : m_onBack(std::move(onBack)), m_dwCookie(0) {}

CNetworkWatch::~CNetworkWatch() = default;

ComPtr<CNetworkWatch> CNetworkWatch::Start(Callback onBack, IUnknown* pSource)
{
    ComPtr<CNetworkWatch> pWatch(new (std::nothrow) CNetworkWatch(std::move(onBack)));
    if (!pWatch || !pWatch->Connect(pSource))
        return ComPtr<CNetworkWatch>();
    return pWatch;
}

bool CNetworkWatch::Connect(IUnknown* pSource)
{
    ComPtr<IUnknown> pList;
    if (pSource) {
        pSource->AddRef();
        pList = ComPtr<IUnknown>(pSource);
    } else if (FAILED(TraceIfFailed(::CoCreateInstance(CLSID_NetworkListManager, nullptr, CLSCTX_ALL, IID_IUnknown,
                                                       reinterpret_cast<void**>(pList.put())),
                                    L"the network list"))) {
        return false;
    }
    ComPtr<IConnectionPointContainer> pContainer;
    ComPtr<IConnectionPoint> pPoint;
    if (FAILED(pList->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(pContainer.put()))) ||
        FAILED(pContainer->FindConnectionPoint(IID_INetworkListManagerEvents, pPoint.put())) || !pPoint)
        return false;
    if (FAILED(TraceIfFailed(pPoint->Advise(static_cast<INetworkListManagerEvents*>(this), &m_dwCookie),
                             L"IConnectionPoint::Advise, the network list")))
        return false;
    m_pPoint = std::move(pPoint);
    return true;
}

void CNetworkWatch::Stop()
{
    m_onBack = nullptr;
    ComPtr<IConnectionPoint> pPoint(std::move(m_pPoint));
    if (pPoint)
        pPoint->Unadvise(m_dwCookie);
    m_dwCookie = 0;
}

HRESULT STDMETHODCALLTYPE CNetworkWatch::ConnectivityChanged(NLM_CONNECTIVITY newConnectivity)
{
    if (!(newConnectivity & kReachesOut) || !m_onBack)
        return S_OK;
    // The owner may stop the watch from inside the call.
    AddRef();
    try {
        const Callback onBack = m_onBack;
        onBack();
    } catch (...) {
        TraceCaughtException(L"network notice");
    }
    Release();
    return S_OK;
}
