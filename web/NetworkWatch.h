// Tells when the system's network comes back: the network list's
// connectivity notices, looked up when the watch starts (a system without
// the network list, or without its notices, simply gives none). The watch
// is a COM object: its owner holds one reference, the network list another
// while it is connected.
#pragma once

#include "framework/ComObject.h"
#include "framework/Handles.h"

#include <windows.h>
#include <netlistmgr.h>
#include <ocidl.h>

#include <functional>

class CNetworkWatch : public ComObject<INetworkListManagerEvents> {
public:
    using Callback = std::function<void()>;

    // Connects to the system's network list, or to pSource in its place,
    // and calls onBack on this thread each time connectivity returns. False,
    // connecting nothing, when neither can be reached.
    static ComPtr<CNetworkWatch> Start(Callback onBack, IUnknown* pSource = nullptr);
    // Disconnects; no call back after it.
    void Stop();

    // INetworkListManagerEvents
    HRESULT STDMETHODCALLTYPE ConnectivityChanged(NLM_CONNECTIVITY newConnectivity) override;

private:
    explicit CNetworkWatch(Callback onBack);
    ~CNetworkWatch() override;
    bool Connect(IUnknown* pSource);

    Callback m_onBack;
    ComPtr<IConnectionPoint> m_pPoint;
    DWORD m_dwCookie;
};
