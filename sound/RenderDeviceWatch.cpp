#include "sound/RenderDeviceWatch.h"

#include "framework/Diagnostics.h"
#include "sound/RenderDeviceNotices.h"

#include <memory>
#include <utility>

namespace {

// The window is this class's alone: any value of its own range will do.
constexpr UINT kDeviceNotice = WM_APP + 1;

}  // namespace

CRenderDeviceWatch::CRenderDeviceWatch(DeviceHandler onDevice) : m_onDevice(std::move(onDevice)), m_pNotices(nullptr)
{
}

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
    m_pNotices = new CRenderDeviceNotices(m_hWnd, kDeviceNotice);
    if (FAILED(TraceIfFailed(enumerator->RegisterEndpointNotificationCallback(m_pNotices),
                             L"RegisterEndpointNotificationCallback"))) {
        m_pNotices->Detach();
        std::exchange(m_pNotices, nullptr)->Release();
        return false;
    }
    m_enumerator = enumerator;
    return true;
}

void CRenderDeviceWatch::Stop()
{
    if (!m_enumerator)
        return;
    TraceIfFailed(m_enumerator->UnregisterEndpointNotificationCallback(m_pNotices),
                  L"UnregisterEndpointNotificationCallback");
    m_enumerator.reset();
    // The system may still hold it, and call it, after unregistering.
    m_pNotices->Detach();
    std::exchange(m_pNotices, nullptr)->Release();
    CRenderDeviceNotices::DiscardQueued(m_hWnd, kDeviceNotice);
}

LRESULT CRenderDeviceWatch::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kDeviceNotice) {
        const std::unique_ptr<std::wstring> pId = CRenderDeviceNotices::TakeDeviceId(wParam);
        // The handler may stop the watch; the id is ours until it returns.
        if (pId && m_enumerator && m_onDevice)
            m_onDevice(*pId);
        return 0;
    }
    if (message == WM_DESTROY)
        CRenderDeviceNotices::DiscardQueued(m_hWnd, kDeviceNotice);
    return CWnd::WindowProc(message, wParam, lParam);
}
