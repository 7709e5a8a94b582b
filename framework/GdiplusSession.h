// The imaging library, started for as long as the object lives. Every image
// has to be released before the session ends.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

class CGdiplusSession {
public:
    // Lets the library run its own background thread and load its codecs.
    CGdiplusSession();
    ~CGdiplusSession();
    CGdiplusSession(const CGdiplusSession&) = delete;
    CGdiplusSession& operator=(const CGdiplusSession&) = delete;

    // False when the library would not start: every image is then empty.
    bool IsStarted() const { return m_bStarted; }

private:
    ULONG_PTR m_token = 0;
    bool m_bStarted = false;
};
