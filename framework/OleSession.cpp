#include "framework/OleSession.h"

#include "framework/Diagnostics.h"

#include <windows.h>
#include <ole2.h>

namespace {

thread_local int t_nStartedSessions = 0;

}  // namespace

COleSession::COleSession()
{
    // S_FALSE, OLE already running on this thread, still has to be balanced.
    m_bStarted = SUCCEEDED(TraceIfFailed(::OleInitialize(nullptr), L"OleInitialize"));
    if (m_bStarted)
        ++t_nStartedSessions;
}

COleSession::~COleSession()
{
    if (!m_bStarted)
        return;
    --t_nStartedSessions;
    ::OleUninitialize();
}

bool COleSession::IsActiveOnThisThread() { return t_nStartedSessions > 0; }
