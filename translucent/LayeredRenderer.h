// The pixels of a translucent window and how they are kept current: a
// background picture with layers drawn over it in order, composed on a kept
// surface. A render draws only what changed since the last one (a layer that
// asked, a layer whose place changed, everything after a new background) and
// pushes only that rectangle. It needs no window until it pushes, so it can
// be driven and checked on its own.
#pragma once

#include "translucent/LayeredSurface.h"
#include "translucent/RenderLayer.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <unordered_map>
#include <vector>

class CLayeredRenderer {
public:
    CLayeredRenderer() = default;
    CLayeredRenderer(const CLayeredRenderer&) = delete;
    CLayeredRenderer& operator=(const CLayeredRenderer&) = delete;

    // The picture under every layer, not owned; its size is the surface's.
    // Everything is drawn anew at the next render.
    void SetBackground(Gdiplus::Image* pBackground);
    int Width() const;
    int Height() const;
    // Starts making the surface for a background of that size on another
    // thread, for the first render to take up.
    void MakeSurfaceAhead(int width, int height) { m_surface.MakeAhead(width, height); }
    // Drawn after the layers added before it; not owned.
    void AddLayer(IRenderLayer* pLayer);

    // The whole surface is drawn anew at the next render.
    void InvalidateAll();
    // The layer's look changed: it is drawn again at the next render.
    void InvalidateLayer(const IRenderLayer* pLayer);
    // Whether the next render would draw anything.
    bool HasChanges() const;

    // Draws what changed onto the kept surface and pushes that rectangle to
    // hWnd (at pptDest, or where the window is when null). Nothing happens
    // when nothing changed.
    void Render(HWND hWnd, const POINT* pptDest, BLENDFUNCTION blend);
    // Draws what changed onto the kept surface like Render, but leaves the
    // push to the next PushAgain, which puts the whole surface on the
    // screen: for a window never yet pushed, which a push would show.
    void RenderForNextPush();
    // Draws what changed onto the kept surface; returns the rectangle drawn,
    // empty when nothing was.
    RECT Compose();
    // Pushes the whole kept surface again, as it is.
    void PushAgain(HWND hWnd, const POINT* pptDest, BLENDFUNCTION blend);
    // Lets go of the surface; the next render composes whole.
    void Release();

    // What composing everything anew on a fresh surface gives, through the
    // same path a render takes: premultiplied 0xAARRGGBB, top row first.
    std::vector<DWORD> ComposeWhole();
    // The kept surface as it was last pushed, in the same layout.
    std::vector<DWORD> Pixels() const;
    // Renders drawn so far.
    unsigned RenderCount() const { return m_nRenderCount; }
    // The kept surface, for those who check what it handed to the system.
    const CLayeredSurface& Surface() const { return m_surface; }

private:
    // What the next render has to draw, layers that moved included.
    RECT PendingChanges() const;
    // Grows rc until every drawn layer it touches lies wholly inside.
    RECT TakeInWholeLayers(RECT rc) const;
    // Composes rc of surface: the background, drawn whole or put back, and
    // every layer that touches rc. False, with nothing drawn, where the
    // background could not be put back.
    bool ComposeOnto(CLayeredSurface& surface, const RECT& rc, bool whole);

    Gdiplus::Image* m_pBackground = nullptr;
    std::vector<IRenderLayer*> m_layers;
    CLayeredSurface m_surface;
    // Where each layer was last drawn on the kept surface.
    std::unordered_map<const IRenderLayer*, RECT> m_drawnRects;
    // What was asked for since the last render.
    RECT m_rcChanged{};
    unsigned m_nRenderCount = 0;
};
