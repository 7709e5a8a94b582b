// Silences this process's own sound while nobody is meant to know it runs,
// and gives back exactly what it took: the process's audio session on every
// active render device, and on each one that becomes usable while silenced
// (headphones plugged in, a screen with speakers connected). A session the
// player muted is left alone, and so is one the player changed while it was
// silenced. No audio object is created before the first Mute, or before a
// take-back that finds a record, and a system without audio devices or
// service makes every call do nothing.
//
// The platform keeps a session's mute after the process has ended: while
// anything is muted, a record of it is kept on disk (where the owner says),
// written before the mute and removed after the sound is given back, so that
// the next run can give back what a run that ended on the way left muted.
#pragma once

#include "framework/Handles.h"
#include "sound/MuteRecord.h"

#include <windows.h>
#include <cguid.h>
#include <mmdeviceapi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CRenderDeviceWatch;

class CSessionMute {
public:
    using EnumeratorSource = std::function<ComPtr<IMMDeviceEnumerator>()>;

    // The process's default session (GUID_NULL): every stream opened without
    // a session of its own, the browser component's among them, plays in it.
    explicit CSessionMute(const GUID& session = GUID_NULL);
    ~CSessionMute();
    CSessionMute(const CSessionMute&) = delete;
    CSessionMute& operator=(const CSessionMute&) = delete;

    // Before the first Mute. Without a record kept, a run that ends while
    // silenced leaves its sound muted.
    void SetSession(const GUID& session) { m_session = session; }
    void SetRecord(CMuteRecord record) { m_record = std::move(record); }
    // Where the audio devices come from; the system's enumerator unless set.
    void SetEnumeratorSource(EnumeratorSource source) { m_enumeratorSource = std::move(source); }

    // Mutes the session on each active render device where it still sounds,
    // remembers those devices, and goes on muting each device that becomes
    // usable until Restore. Muting again adds what has appeared since.
    // Nothing is muted that no record on the disk names first: where none
    // can be written, the sound stays on (traced).
    void Mute();
    // Stops watching for devices, unmutes the sessions that Mute muted and
    // that are still muted, then forgets them and removes the record.
    void Restore();
    // Gives back what earlier runs recorded and did not give back, for each
    // record found (the record's own name, and every writer's name of its
    // own beside it or in the fallback folder) whose run has ended: of the
    // recorded sessions, those still muted are unmuted, then the record
    // goes, or, where it cannot, is noted as given back so that no later
    // start gives it back again. A record that cannot be read goes and
    // changes nothing; one whose writer still runs, or that another program
    // holds without sharing it for reading, stays as it is.
    void TakeBackLeftBehind();

private:
    ComPtr<IMMDeviceEnumerator> Enumerator() const;
    // A device that became usable while silenced.
    void OnDeviceAppeared(const std::wstring& deviceId);
    // Records the devices muted, with those about to be muted: in this run's
    // record, else in the first place for one that nothing stands in and
    // where it can be written. False when no record could be kept.
    bool Record(const std::vector<std::wstring>& devices);
    // A record whose sound has been given back: removed, or noted as given back.
    static void Retire(const CMuteRecord& record);

    GUID m_session;
    CMuteRecord m_record;
    EnumeratorSource m_enumeratorSource;
    // Endpoint ids, not session objects: a session is looked up afresh when it
    // is given back, so that one the audio service rebuilt meanwhile (a device
    // unplugged and plugged in again, the service restarted) is unmuted all
    // the same.
    std::vector<std::wstring> m_mutedDevices;
    // The record this run wrote, wherever it went; none kept while no
    // record is this run's. Only this run may remove it.
    CMuteRecord m_written;
    std::unique_ptr<CRenderDeviceWatch> m_pWatch;
};
