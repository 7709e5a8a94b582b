#include "framework/SessionMute.h"

#include "framework/Handles.h"

#include <audiopolicy.h>
#include <mmdeviceapi.h>

#include <algorithm>
#include <utility>

namespace {

ComPtr<IMMDeviceEnumerator> CreateDeviceEnumerator()
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    if (FAILED(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                  __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(enumerator.put()))))
        enumerator.reset();
    return enumerator;
}

ComPtr<ISimpleAudioVolume> SessionVolume(IMMDevice* pDevice, const GUID& session)
{
    ComPtr<IAudioSessionManager> manager;
    if (FAILED(pDevice->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                 reinterpret_cast<void**>(manager.put()))) ||
        !manager)
        return {};
    ComPtr<ISimpleAudioVolume> volume;
    if (FAILED(manager->GetSimpleAudioVolume(&session, FALSE, volume.put())))
        volume.reset();
    return volume;
}

std::wstring DeviceId(IMMDevice* pDevice)
{
    LPWSTR pId = nullptr;
    if (FAILED(pDevice->GetId(&pId)) || !pId)
        return {};
    std::wstring id(pId);
    ::CoTaskMemFree(pId);
    return id;
}

}  // namespace

CSessionMute::CSessionMute(const GUID& session) : m_session(session) {}

void CSessionMute::Mute()
{
    ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    ComPtr<IMMDeviceCollection> devices;
    if (!enumerator || FAILED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, devices.put())) ||
        !devices)
        return;
    UINT count = 0;
    if (FAILED(devices->GetCount(&count)))
        return;
    for (UINT i = 0; i < count; ++i) {
        ComPtr<IMMDevice> device;
        if (FAILED(devices->Item(i, device.put())) || !device)
            continue;
        const std::wstring id = DeviceId(device.get());
        ComPtr<ISimpleAudioVolume> volume = SessionVolume(device.get(), m_session);
        BOOL muted = FALSE;
        // Already silent: the player's own choice, or ours from an earlier Mute.
        if (id.empty() || !volume || FAILED(volume->GetMute(&muted)) || muted)
            continue;
        if (SUCCEEDED(volume->SetMute(TRUE, nullptr)) &&
            std::find(m_mutedDevices.begin(), m_mutedDevices.end(), id) == m_mutedDevices.end())
            m_mutedDevices.push_back(id);
    }
}

void CSessionMute::Restore()
{
    if (m_mutedDevices.empty())
        return;
    const std::vector<std::wstring> mutedDevices = std::exchange(m_mutedDevices, {});
    ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    if (!enumerator)
        return;
    for (const std::wstring& id : mutedDevices) {
        ComPtr<IMMDevice> device;
        if (FAILED(enumerator->GetDevice(id.c_str(), device.put())) || !device)
            continue;
        ComPtr<ISimpleAudioVolume> volume = SessionVolume(device.get(), m_session);
        BOOL muted = FALSE;
        // Sounding again means the player unmuted it meanwhile: that stays.
        if (volume && SUCCEEDED(volume->GetMute(&muted)) && muted)
            volume->SetMute(FALSE, nullptr);
    }
}
