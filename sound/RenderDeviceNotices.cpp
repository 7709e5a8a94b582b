#include "sound/RenderDeviceNotices.h"

#include <new>

CRenderDeviceNotices::CRenderDeviceNotices(HWND hWnd, UINT message)
    : m_hWnd(hWnd), m_message(message)
{
}

void CRenderDeviceNotices::Detach()
{
    ::InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&m_hWnd), nullptr);
}

std::unique_ptr<std::wstring> CRenderDeviceNotices::TakeDeviceId(WPARAM wParam)
{
    return std::unique_ptr<std::wstring>(reinterpret_cast<std::wstring*>(wParam));
}

void CRenderDeviceNotices::DiscardQueued(HWND hWnd, UINT message)
{
    MSG msg;
    while (hWnd && ::PeekMessageW(&msg, hWnd, message, message, PM_REMOVE))
        TakeDeviceId(msg.wParam);
}

HRESULT STDMETHODCALLTYPE CRenderDeviceNotices::OnDeviceStateChanged(LPCWSTR pwstrDeviceId, DWORD dwNewState)
{
    if (dwNewState == DEVICE_STATE_ACTIVE)
        Post(pwstrDeviceId);
    return S_OK;
}

// A device may be added before it is usable; the window checks its state, and
// its change to active comes as a notice of its own.
HRESULT STDMETHODCALLTYPE CRenderDeviceNotices::OnDeviceAdded(LPCWSTR pwstrDeviceId)
{
    Post(pwstrDeviceId);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CRenderDeviceNotices::OnDeviceRemoved(LPCWSTR) { return S_OK; }

HRESULT STDMETHODCALLTYPE CRenderDeviceNotices::OnDefaultDeviceChanged(EDataFlow flow, ERole,
                                                                        LPCWSTR pwstrDefaultDeviceId)
{
    if (flow == eRender)
        Post(pwstrDefaultDeviceId);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CRenderDeviceNotices::OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) { return S_OK; }

void CRenderDeviceNotices::Post(LPCWSTR pwstrDeviceId)
{
    const HWND hWnd = m_hWnd;
    // No default device any more, or no window to tell: nothing to post.
    if (!hWnd || !pwstrDeviceId || !*pwstrDeviceId)
        return;
    // Nothing may be thrown back into the audio system.
    std::wstring* pId = new (std::nothrow) std::wstring;
    if (!pId)
        return;
    try {
        pId->assign(pwstrDeviceId);
    } catch (...) {
        delete pId;
        return;
    }
    if (!::PostMessageW(hWnd, m_message, reinterpret_cast<WPARAM>(pId), 0))
        delete pId;
}
