// Silences this process's own sound while nobody is meant to know it runs,
// and gives back exactly what it took: the process's audio session on every
// active render device. A session the player muted is left alone, and so is
// one the player changed while it was silenced. Nothing is created before the
// first Mute, and a system without audio devices or service makes both calls
// do nothing.
#pragma once

#include <windows.h>
#include <cguid.h>

#include <string>
#include <vector>

class CSessionMute {
public:
    // The process's default session (GUID_NULL): every stream opened without
    // a session of its own, the browser component's among them, plays in it.
    explicit CSessionMute(const GUID& session = GUID_NULL);

    // Mutes the session on each active render device where it still sounds,
    // and remembers those devices. Muting again adds what has appeared since.
    void Mute();
    // Unmutes the sessions that Mute muted and that are still muted, then
    // forgets them.
    void Restore();

private:
    GUID m_session;
    // Endpoint ids, not session objects: a session is looked up afresh when it
    // is given back, so that one the audio service rebuilt meanwhile (a device
    // unplugged and plugged in again, the service restarted) is unmuted all
    // the same. On Windows a session's mute outlives the process.
    std::vector<std::wstring> m_mutedDevices;
};
