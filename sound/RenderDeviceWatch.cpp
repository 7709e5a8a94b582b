#include "sound/RenderDeviceWatch.h"

#include "framework/Diagnostics.h"
#include "framework/PrivateMessages.h"
#include "sound/RenderDeviceNotices.h"

#include <memory>
#include <utility>

CRenderDeviceWatch::CRenderDeviceWatch(DeviceHandler onDevice) : m_onDevice(std::move(onDevice)) {}

CRenderDeviceWatch::~CRenderDeviceWatch()
{
    Stop();
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

bool CRenderDeviceWatch::Start(const ComPtr<IMMDeviceEnumerator>& enumerator)
{
    Stop();
    if (!enumerator)
        return false;
    if (!m_hWnd) {
        if (!CreateEx(0, L"STATIC", L"", WS_POPUP, RECT{}, nullptr, 0))
            return false;
        // Out of every list of windows: it only takes messages.
        ::SetParent(m_hWnd, HWND_MESSAGE);
    }
    m_pNotices = ComPtr<CRenderDeviceNotices>(new CRenderDeviceNotices(m_hWnd, WM_APP_RENDER_DEVICE_NOTICE));
    if (FAILED(TRACE_IF_FAILED(enumerator->RegisterEndpointNotificationCallback(m_pNotices.get())))) {
        m_pNotices->Detach();
        m_pNotices.reset();
        return false;
    }
    m_enumerator = enumerator;
    return true;
}

void CRenderDeviceWatch::Stop()
{
    if (!m_enumerator)
        return;
    TRACE_IF_FAILED(m_enumerator->UnregisterEndpointNotificationCallback(m_pNotices.get()));
    m_enumerator.reset();
    // The system may still hold it, and call it, after unregistering.
    m_pNotices->Detach();
    m_pNotices.reset();
    CRenderDeviceNotices::DiscardQueued(m_hWnd, WM_APP_RENDER_DEVICE_NOTICE);
}

LRESULT CRenderDeviceWatch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP_RENDER_DEVICE_NOTICE) {
        const std::unique_ptr<std::wstring> pId = CRenderDeviceNotices::TakeDeviceId(wParam);
        // The handler may stop the watch; the id is ours until it returns.
        if (pId && m_enumerator && m_onDevice)
            m_onDevice(*pId);
        return 0;
    }
    if (message == WM_DESTROY)
        CRenderDeviceNotices::DiscardQueued(m_hWnd, WM_APP_RENDER_DEVICE_NOTICE);
    return CWnd::WindowProc(message, wParam, lParam);
}
