// While started, hands each render device that is added, becomes active or
// becomes a default device to the thread that started the watch, from inside
// its message loop: the audio system tells of them on a thread of its own,
// where nothing of the caller's may be touched. A message-only window of its
// own takes the notices, so no other window needs to know of them.
#pragma once

#include "framework/Handles.h"
#include "framework/Wnd.h"

#include <mmdeviceapi.h>

#include <functional>
#include <string>

class CRenderDeviceNotices;

class CRenderDeviceWatch : public CWnd {
public:
    using DeviceHandler = std::function<void(const std::wstring& deviceId)>;

    explicit CRenderDeviceWatch(DeviceHandler onDevice);
    ~CRenderDeviceWatch() override;

    // Registers for the enumerator's notices; false when it refuses them or
    // the window cannot be made. Starting again first stops.
    bool Start(const ComPtr<IMMDeviceEnumerator>& enumerator);
    // Unregisters; notices not handled yet are dropped.
    void Stop();
    bool IsWatching() const { return static_cast<bool>(m_enumerator); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DeviceHandler m_onDevice;
    ComPtr<IMMDeviceEnumerator> m_enumerator;
    ComPtr<CRenderDeviceNotices> m_pNotices;
};
