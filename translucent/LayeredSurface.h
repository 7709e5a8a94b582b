// The pixels of a layered window, kept for the window's lifetime: a 32-bit
// premultiplied DIB section selected into its own memory device context, and
// the background as it lies on a cleared surface: read again from its
// picture, or a copy of what was drawn. A render then only has to put back
// the background under what changed, draw the controls there again and push
// that rectangle.
#pragma once

#include "framework/BackgroundTask.h"
#include "pictures/DibSection.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <vector>

class CLayeredSurface {
public:
    CLayeredSurface() = default;
    ~CLayeredSurface() = default;
    CLayeredSurface(const CLayeredSurface&) = delete;
    CLayeredSurface& operator=(const CLayeredSurface&) = delete;

    // A cleared (fully transparent) surface of that size; keeps the current
    // one when it already has the size. False when it cannot be made.
    bool EnsureSize(int width, int height);
    // Starts making a cleared surface of that size on another thread, where
    // its memory is first written, for the next EnsureSize to take up when
    // it asks for the same size; one of that size already on its way is
    // kept, one of another size dropped.
    void MakeAhead(int width, int height);
    void Release();

    bool IsValid() const { return m_section != nullptr; }
    int Width() const { return m_section ? m_section->Width() : 0; }
    int Height() const { return m_section ? m_section->Height() : 0; }
    HDC GetDC() const { return m_section ? m_section->DC() : nullptr; }

    // Every pixel fully transparent black.
    void Clear();
    // Remembers the pixels now on the surface as the background.
    void KeepAsBackground();
    // Puts `picture` on the surface as it lies on a cleared one, straight
    // from its pixels, and keeps it as the background: later restores read
    // it again, so it must stay unchanged and alive until the surface is
    // released or takes another background. False, with the surface as it
    // was, where the picture is not of the surface's size or its pixels
    // cannot be read.
    bool TakeBackground(Gdiplus::Bitmap& picture);
    bool HasBackground() const { return m_pPicture != nullptr || !m_background.empty(); }
    // Lets go of the background, which is about to change or go.
    void ForgetBackground();
    // Puts the remembered background back inside rc (surface coordinates).
    // False, with nothing put back, where its picture cannot be read again
    // (memory runs short): the caller then draws everything anew.
    bool RestoreBackground(const RECT& rc);

    // The premultiplied 0xAARRGGBB values, top row first.
    void CopyPixels(std::vector<DWORD>& pixels) const;

    // Pushes the surface to hWnd, at pptDest or where the window is when it
    // is null: whole when prcDirty is null, otherwise telling the system that
    // only that rectangle changed (falling back to a whole push where the
    // system cannot take a dirty rectangle).
    void Push(HWND hWnd, const POINT* pptDest, BLENDFUNCTION blend, const RECT* prcDirty);
    // What the last push told the system had changed, as it was handed over:
    // the dirty rectangle, or the whole surface for a whole push. Empty
    // before the first push.
    const RECT& LastPushedRect() const { return m_rcLastPushed; }

private:
    DWORD* Row(int y) const;

    // Rows run bottom-up.
    std::unique_ptr<CDibSection> m_section;
    // Copies rc of the picture onto the surface as it lies on a cleared one.
    bool PutPicture(Gdiplus::Bitmap& picture, const RECT& rc);

    // The background taken from a picture, not owned.
    Gdiplus::Bitmap* m_pPicture = nullptr;
    // The background drawn otherwise, in the same layout as the surface:
    // rows bottom-up.
    std::vector<DWORD> m_background;

    // A surface being made ahead, and its making: the task goes (waiting
    // for it) before the section it writes.
    std::unique_ptr<CDibSection> m_sectionAhead;
    std::unique_ptr<CBackgroundTask> m_makingAhead;
    SIZE m_aheadSize{};

    RECT m_rcLastPushed{};
};
