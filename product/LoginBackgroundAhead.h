// The login window's background, decoded on a thread of its own from
// construction on: the largest picture of the skin, started before anything
// else needs it so that the skin made for the same scale waits for as little
// of it as it can. Destruction waits for the thread.
#pragma once

#include "framework/BackgroundTask.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

class CLoginBackgroundAhead {
public:
    // Decodes the background drawn for a window at dpi.
    explicit CLoginBackgroundAhead(UINT dpi);
    ~CLoginBackgroundAhead() = default;
    CLoginBackgroundAhead(const CLoginBackgroundAhead&) = delete;
    CLoginBackgroundAhead& operator=(const CLoginBackgroundAhead&) = delete;

    // The art scale the background is drawn at (1 or 2).
    UINT ArtScale() const { return m_artScale; }
    // Waits for the background and hands it over, once; a picture that could
    // not be read has a width of 0, and a second call gives null.
    std::unique_ptr<Gdiplus::Bitmap> Take();

private:
    const UINT m_artScale;
    std::unique_ptr<Gdiplus::Bitmap> m_picture;
    // Last: started once the rest is in place, and waited for before it goes.
    CBackgroundTask m_decoding;
};
