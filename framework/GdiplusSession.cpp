#include "framework/GdiplusSession.h"

#include "framework/Diagnostics.h"

CGdiplusSession::CGdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    const Gdiplus::Status status = Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    m_bStarted = status == Gdiplus::Ok;
    if (!m_bStarted)
        TraceW(L"GdiplusStartup failed, status ", static_cast<int>(status));
}

CGdiplusSession::~CGdiplusSession()
{
    // A library that never started has nothing to shut down, and its token
    // means nothing.
    if (m_bStarted)
        Gdiplus::GdiplusShutdown(m_token);
}
