// What the audio system says about render devices, turned into messages for
// a window: the system calls on a thread of its own, and nothing of the
// window's may be touched there. Each device that is added, becomes active or
// becomes a default render device is posted to the window as message, with a
// heap std::wstring* of its endpoint id in wParam that the window's handler
// owns from then on (TakeDeviceId). Counted like every COM object; Detach
// stops the posting for good, whoever still holds a reference.
#pragma once

#include "framework/ComObject.h"

#include <windows.h>
#include <mmdeviceapi.h>

#include <memory>
#include <string>

class CRenderDeviceNotices final : public ComObject<IMMNotificationClient> {
public:
    // Starts with one reference, the caller's.
    CRenderDeviceNotices(HWND hWnd, UINT message);

    void Detach();

    // The id a posted message carries; null for none.
    static std::unique_ptr<std::wstring> TakeDeviceId(WPARAM wParam);
    // Frees the ids of such messages still queued for hWnd.
    static void DiscardQueued(HWND hWnd, UINT message);

    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR pwstrDeviceId, DWORD dwNewState) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR pwstrDeviceId) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR pwstrDeviceId) override;
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR pwstrDefaultDeviceId) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR pwstrDeviceId, const PROPERTYKEY key) override;

private:
    ~CRenderDeviceNotices() override = default;
    void Post(LPCWSTR pwstrDeviceId);

    // Read on the system's thread, cleared on the window's.
    HWND volatile m_hWnd;
    const UINT m_message;
};
