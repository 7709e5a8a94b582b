// The kernel handles the process holds, counted where the platform does not.
#pragma once

#include <windows.h>

// Wine answers GetProcessHandleCount with 0 whatever is open; asking each
// possible handle value for its flags counts them there as well.
inline DWORD OpenHandleCount()
{
    DWORD count = 0;
    if (::GetProcessHandleCount(::GetCurrentProcess(), &count) && count > 0)
        return count;
    for (ULONG_PTR value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        if (::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags))
            ++count;
    }
    return count;
}
