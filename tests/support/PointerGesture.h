// A gesture of the real pointer, played in the background while the test
// runs the message loop: moves, presses and releases of the left button,
// with pauses between them.
//
// Under Wine, input injected with SendInput goes to the window whose
// rectangle holds the point, blind to a colour key; the X server's pointer
// follows the shape Wine gives a keyed window, as the pointer on Windows
// follows the key. So under Wine the gesture is played through the X
// server's test extension by a small host helper, elsewhere with SendInput.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class PointerGesture {
public:
    PointerGesture() = default;
    ~PointerGesture();
    PointerGesture(const PointerGesture&) = delete;
    PointerGesture& operator=(const PointerGesture&) = delete;

    // Screen coordinates.
    PointerGesture& MoveTo(POINT point);
    PointerGesture& Press();
    PointerGesture& Release();
    PointerGesture& Pause(DWORD ms);

    // Starts playing the steps; false when it cannot start.
    bool Start();
    // True once every step has been played, or the player gave up.
    bool Finished();
    // True once every step has been played.
    bool Played();

private:
    struct Step {
        enum Kind { kMove, kPress, kRelease, kPause } kind;
        POINT point;
        DWORD ms;
    };
    void PlayWithSendInput();
    std::wstring ReadDoneFile() const;

    std::vector<Step> m_steps;
    std::thread m_player;
    std::atomic<int> m_outcome{-1};  // -1 while playing, then 1 played, 0 failed
    std::wstring m_doneFile;         // written by the host helper at its end
};
