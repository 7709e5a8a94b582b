// What a page control waits with between its tries to reach the portal.
// The control keeps one wait at a time; a test puts a clock of its own in
// place of the control's window timer and says when the time has come.
#pragma once

#include <windows.h>

class IRetryClock {
public:
    // From now on the only wait: the control's next try is due delayMs from now.
    virtual void Start(UINT delayMs) = 0;
    // No try is due any more.
    virtual void Stop() = 0;

protected:
    ~IRetryClock() = default;
};
