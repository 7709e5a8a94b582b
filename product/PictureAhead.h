// One picture of the first frame made on a thread of its own from
// construction on (the login skin but its logo, the product's logo), so that
// the first thread, when it gets to it, waits for as little of it as it
// can. What makes it runs on that thread: it may read the program's pictures
// and nothing else. Destruction waits for the thread.
#pragma once

#include "framework/BackgroundTask.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <functional>
#include <memory>

class CPictureAhead {
public:
    // Makes a picture drawn at an art scale (1 or 2).
    using Maker = std::function<std::unique_ptr<Gdiplus::Bitmap>(UINT artScale)>;

    CPictureAhead(UINT artScale, Maker make);
    ~CPictureAhead() = default;
    CPictureAhead(const CPictureAhead&) = delete;
    CPictureAhead& operator=(const CPictureAhead&) = delete;

    // The art scale it is drawn at.
    UINT ArtScale() const { return m_artScale; }
    // Waits for the picture and hands it over, once; one that could not be
    // made is null or has a width of 0, and a second call gives null.
    std::unique_ptr<Gdiplus::Bitmap> Take();

private:
    const UINT m_artScale;
    const Maker m_make;
    std::unique_ptr<Gdiplus::Bitmap> m_picture;
    // Last: started once the rest is in place, and waited for before it goes.
    CBackgroundTask m_making;
};
