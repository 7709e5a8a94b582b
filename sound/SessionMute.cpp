#include "sound/SessionMute.h"

#include "framework/Diagnostics.h"
#include "sound/RenderDeviceWatch.h"

#include <audiopolicy.h>

#include <algorithm>
#include <utility>

namespace {

ComPtr<IMMDeviceEnumerator> CreateDeviceEnumerator()
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    if (FAILED(TraceIfFailed(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                                __uuidof(IMMDeviceEnumerator),
                                                reinterpret_cast<void**>(enumerator.put())),
                             L"the audio device enumerator")))
        enumerator.reset();
    return enumerator;
}

ComPtr<ISimpleAudioVolume> SessionVolume(IMMDevice* pDevice, const GUID& session)
{
    ComPtr<IAudioSessionManager> manager;
    if (FAILED(TraceIfFailed(pDevice->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                               reinterpret_cast<void**>(manager.put())),
                             L"IMMDevice::Activate, the session manager")) ||
        !manager)
        return {};
    ComPtr<ISimpleAudioVolume> volume;
    if (FAILED(TraceIfFailed(manager->GetSimpleAudioVolume(&session, FALSE, volume.put()),
                             L"IAudioSessionManager::GetSimpleAudioVolume")))
        volume.reset();
    return volume;
}

std::wstring DeviceId(IMMDevice* pDevice)
{
    ScopedTaskMemory<wchar_t> id;
    if (FAILED(pDevice->GetId(id.put())) || !id.get())
        return {};
    return id.get();
}

bool Contains(const std::vector<std::wstring>& ids, const std::wstring& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Sounding again means the player unmuted it meanwhile: that stays.
void UnmuteWhereMuted(IMMDeviceEnumerator* pEnumerator, const std::vector<std::wstring>& devices,
                      const GUID& session)
{
    for (const std::wstring& id : devices) {
        ComPtr<IMMDevice> device;
        // A device that has gone since takes its session's mute with it.
        if (FAILED(pEnumerator->GetDevice(id.c_str(), device.put())) || !device)
            continue;
        ComPtr<ISimpleAudioVolume> volume = SessionVolume(device.get(), session);
        BOOL muted = FALSE;
        if (volume && SUCCEEDED(TraceIfFailed(volume->GetMute(&muted), L"ISimpleAudioVolume::GetMute")) && muted)
            TraceIfFailed(volume->SetMute(FALSE, nullptr), L"unmuting the session on ", id);
    }
}

// A session that sounds on a device: the one to silence.
struct Sounding {
    std::wstring device;
    ComPtr<ISimpleAudioVolume> volume;
};

bool IsActiveRenderDevice(IMMDevice* pDevice)
{
    DWORD state = 0;
    ComPtr<IMMEndpoint> endpoint;
    EDataFlow flow = eCapture;
    return SUCCEEDED(pDevice->GetState(&state)) && state == DEVICE_STATE_ACTIVE &&
           SUCCEEDED(pDevice->QueryInterface(__uuidof(IMMEndpoint), reinterpret_cast<void**>(endpoint.put()))) &&
           endpoint && SUCCEEDED(endpoint->GetDataFlow(&flow)) && flow == eRender;
}

}  // namespace

CSessionMute::CSessionMute(const GUID& session) : m_session(session)
{
}

CSessionMute::~CSessionMute() = default;

ComPtr<IMMDeviceEnumerator> CSessionMute::Enumerator() const
{
    return m_enumeratorSource ? m_enumeratorSource() : CreateDeviceEnumerator();
}

void CSessionMute::Mute()
{
    // What a run that ended while hidden left muted would pass for the
    // player's own mute below, and stay muted for good: it goes back first.
    if (!m_written.IsKept())
        TakeBackLeftBehind();
    ComPtr<IMMDeviceEnumerator> enumerator = Enumerator();
    ComPtr<IMMDeviceCollection> devices;
    UINT count = 0;
    if (!enumerator ||
        FAILED(TraceIfFailed(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, devices.put()),
                             L"IMMDeviceEnumerator::EnumAudioEndpoints")) ||
        !devices || FAILED(devices->GetCount(&count)))
        return;
    std::vector<Sounding> sounding;
    for (UINT i = 0; i < count; ++i) {
        ComPtr<IMMDevice> device;
        if (FAILED(devices->Item(i, device.put())) || !device)
            continue;
        Sounding session{DeviceId(device.get()), SessionVolume(device.get(), m_session)};
        BOOL muted = FALSE;
        // Already silent: the player's own choice, or ours from an earlier Mute.
        if (!session.device.empty() && session.volume && SUCCEEDED(session.volume->GetMute(&muted)) && !muted)
            sounding.push_back(std::move(session));
    }

    if (!sounding.empty()) {
        std::vector<std::wstring> recorded = m_mutedDevices;
        for (const Sounding& session : sounding)
            if (!Contains(recorded, session.device))
                recorded.push_back(session.device);
        // On the disk before anything is muted: a run that ends right after
        // the mute still leaves the record of it. Without one, a run that
        // ended while hidden would leave the sound off for good: better
        // hidden and heard.
        if (!Record(recorded)) {
            TraceW(L"no record of the mute could be kept: the sound stays on");
            if (m_mutedDevices.empty())
                return;
            sounding.clear();
        }
        for (const Sounding& session : sounding)
            if (SUCCEEDED(TraceIfFailed(session.volume->SetMute(TRUE, nullptr), L"muting the session on ",
                                        session.device)) &&
                !Contains(m_mutedDevices, session.device))
                m_mutedDevices.push_back(session.device);
        if (m_mutedDevices.size() != recorded.size() && !sounding.empty())
            Record(m_mutedDevices);
    }

    if (!m_pWatch)
        m_pWatch = std::make_unique<CRenderDeviceWatch>([this](const std::wstring& id) { OnDeviceAppeared(id); });
    if (!m_pWatch->IsWatching())
        m_pWatch->Start(enumerator);
}

void CSessionMute::OnDeviceAppeared(const std::wstring& deviceId)
{
    // One the client muted is the player's to change while it is hidden.
    if (Contains(m_mutedDevices, deviceId))
        return;
    ComPtr<IMMDeviceEnumerator> enumerator = Enumerator();
    ComPtr<IMMDevice> device;
    if (!enumerator || FAILED(enumerator->GetDevice(deviceId.c_str(), device.put())) || !device ||
        !IsActiveRenderDevice(device.get()))
        return;
    ComPtr<ISimpleAudioVolume> volume = SessionVolume(device.get(), m_session);
    BOOL muted = FALSE;
    if (!volume || FAILED(volume->GetMute(&muted)) || muted)
        return;
    std::vector<std::wstring> recorded = m_mutedDevices;
    recorded.push_back(deviceId);
    if (!Record(recorded)) {
        TraceW(L"no record of the mute could be kept: the sound stays on, on ", deviceId);
        return;
    }
    if (SUCCEEDED(TraceIfFailed(volume->SetMute(TRUE, nullptr), L"muting the session on ", deviceId)))
        m_mutedDevices.push_back(deviceId);
    else
        Record(m_mutedDevices);
}

void CSessionMute::Restore()
{
    // Before anything is given back: no device is muted anew behind it.
    if (m_pWatch)
        m_pWatch->Stop();
    if (!m_mutedDevices.empty()) {
        const std::vector<std::wstring> mutedDevices = std::exchange(m_mutedDevices, {});
        ComPtr<IMMDeviceEnumerator> enumerator = Enumerator();
        // Without the audio service nothing can be given back now: the record
        // stays for the next run.
        if (!enumerator)
            return;
        UnmuteWhereMuted(enumerator.get(), mutedDevices, m_session);
    }
    const CMuteRecord written = std::exchange(m_written, CMuteRecord());
    if (written.IsKept())
        Retire(written);
}

void CSessionMute::TakeBackLeftBehind()
{
    for (const CMuteRecord& record : m_record.LeftBehind()) {
        CMuteRecord::Contents left;
        switch (record.Read(&left)) {
        case CMuteRecord::Found::kNothing:
        // Held by another program that shares no reading: its writer
        // cannot be known, so it is neither given back nor removed now,
        // and is read again at the next start.
        case CMuteRecord::Found::kLocked:
            continue;
        case CMuteRecord::Found::kUnreadable:
            record.Remove();
            continue;
        case CMuteRecord::Found::kRecord:
            break;
        }
        // This run's own, or another client's that runs beside it: theirs to give back.
        if (left.writer.StillRuns())
            continue;
        // Given back by an earlier start, which could not remove it.
        if (record.WasGivenBack()) {
            record.Remove();
            continue;
        }
        if (!left.devices.empty()) {
            ComPtr<IMMDeviceEnumerator> enumerator = Enumerator();
            if (!enumerator)
                return;
            UnmuteWhereMuted(enumerator.get(), left.devices, left.session);
        }
        Retire(record);
    }
}

void CSessionMute::Retire(const CMuteRecord& record)
{
    if (!record.Remove())
        TraceIfZero(record.NoteGivenBack(), L"noting that the sound of ", record.Path(), L" was given back");
}

bool CSessionMute::Record(const std::vector<std::wstring>& devices)
{
    CMuteRecord::Contents contents;
    contents.writer = CMuteRecord::Process::Current();
    contents.session = m_session;
    contents.devices = devices;
    if (m_written.IsKept() && m_written.Write(contents))
        return true;
    for (const CMuteRecord& place : m_record.PlacesFor(contents.writer)) {
        if (place.Path() == m_written.Path())
            continue;
        // Another client's, still running (one that a run which has ended
        // left went at Mute), or what could not be removed: not ours to replace.
        if (place.Read(nullptr) != CMuteRecord::Found::kNothing)
            continue;
        if (place.Write(contents)) {
            // What it named is in the new one.
            if (m_written.IsKept())
                Retire(m_written);
            m_written = place;
            return true;
        }
    }
    return false;
}
