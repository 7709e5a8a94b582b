// The login window's skin without its logo (the background moved down by the
// top margin, the health notice on it), made on a thread of its own from
// construction on: the largest picture of the skin, started before anything
// else needs it so that the skin made for the same scale waits for as little
// of it as it can. Destruction waits for the thread.
#pragma once

#include "framework/BackgroundTask.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

class CLoginSkinAhead {
public:
    // Makes it from the art drawn for a window at dpi.
    explicit CLoginSkinAhead(UINT dpi);
    ~CLoginSkinAhead() = default;
    CLoginSkinAhead(const CLoginSkinAhead&) = delete;
    CLoginSkinAhead& operator=(const CLoginSkinAhead&) = delete;

    // The art scale it is drawn at (1 or 2).
    UINT ArtScale() const { return m_artScale; }
    // Waits for the picture and hands it over, once; one that could not be
    // made has a width of 0, and a second call gives null.
    std::unique_ptr<Gdiplus::Bitmap> Take();

private:
    const UINT m_artScale;
    std::unique_ptr<Gdiplus::Bitmap> m_picture;
    // Last: started once the rest is in place, and waited for before it goes.
    CBackgroundTask m_making;
};
