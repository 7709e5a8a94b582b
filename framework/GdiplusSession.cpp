#include "framework/GdiplusSession.h"

CGdiplusSession::CGdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = FALSE;
    input.SuppressExternalCodecs = FALSE;
    m_bStarted = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
}

CGdiplusSession::~CGdiplusSession()
{
    // A library that never started has nothing to shut down, and its token
    // means nothing.
    if (m_bStarted)
        Gdiplus::GdiplusShutdown(m_token);
}
