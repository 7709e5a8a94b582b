// What the tests reach inside a browser control, kept out of the control's
// own interface: the clock and the network list its tries wait on, the
// bound of a try, and the client's own page as last made.
#pragma once

#include "web/HtmlCtrl.h"

#include <string>

class CHtmlCtrlTestPeer {
public:
    // The clock the tries wait on; null puts back the control's window timer.
    static void SetRetryClock(CHtmlCtrl& control, IRetryClock* pClock) { control.m_pRetryClock = pClock; }
    // What the control connects to for the network's notices, in place of
    // the system's network list.
    static void SetNetworkList(CHtmlCtrl& control, IUnknown* pList)
    {
        if (pList)
            pList->AddRef();
        control.m_pNetworkList = ComPtr<IUnknown>(pList);
    }
    // How long a try may go unanswered, in place of CHtmlCtrl::kTryBoundMs.
    static void SetTryBound(CHtmlCtrl& control, UINT boundMs) { control.m_nTryBoundMs = boundMs; }
    // The client's own page as last made, and its retry link.
    static const std::wstring& OwnPage(const CHtmlCtrl& control) { return control.m_strOwnPage; }
    static const std::wstring& RetryAddress(const CHtmlCtrl& control) { return control.m_strRetryAddress; }
};
