#include "translucent/LayeredRenderer.h"

namespace {

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Touches(const RECT& a, const RECT& b)
{
    RECT overlap{};
    return ::IntersectRect(&overlap, &a, &b) != FALSE;
}

void Include(RECT& rc, const RECT& more)
{
    if (::IsRectEmpty(&more))
        return;
    if (::IsRectEmpty(&rc))
        rc = more;
    else
        ::UnionRect(&rc, &rc, &more);
}

// Two places are the same when both are nowhere or both are the same rectangle.
bool SamePlace(const RECT& a, const RECT& b)
{
    const bool aEmpty = ::IsRectEmpty(&a) != FALSE;
    const bool bEmpty = ::IsRectEmpty(&b) != FALSE;
    return aEmpty || bEmpty ? aEmpty == bEmpty : ::EqualRect(&a, &b) != FALSE;
}

}  // namespace

void CLayeredRenderer::SetBackground(Gdiplus::Image* pBackground)
{
    m_pBackground = pBackground;
    // The surface reads its background again under every change.
    m_surface.ForgetBackground();
    InvalidateAll();
}

int CLayeredRenderer::Width() const { return m_pBackground ? static_cast<int>(m_pBackground->GetWidth()) : 0; }

int CLayeredRenderer::Height() const { return m_pBackground ? static_cast<int>(m_pBackground->GetHeight()) : 0; }

void CLayeredRenderer::AddLayer(IRenderLayer* pLayer)
{
    if (pLayer)
        m_layers.push_back(pLayer);
}

void CLayeredRenderer::InvalidateAll() { m_rcChanged = RECT{0, 0, Width(), Height()}; }

void CLayeredRenderer::InvalidateLayer(const IRenderLayer* pLayer)
{
    if (!pLayer)
        return;
    // Where it is now; where it was drawn last is taken in anyway when it moved.
    Include(m_rcChanged, pLayer->LayerRect());
}

RECT CLayeredRenderer::PendingChanges() const
{
    const RECT bounds{0, 0, Width(), Height()};
    // Nothing kept yet (or the size changed): everything is drawn.
    if (!m_surface.HasBackground() || m_surface.Width() != bounds.right || m_surface.Height() != bounds.bottom)
        return bounds;
    RECT rc = m_rcChanged;
    for (const IRenderLayer* pLayer : m_layers) {
        const RECT now = pLayer->LayerRect();
        const auto drawn = m_drawnRects.find(pLayer);
        const RECT then = drawn != m_drawnRects.end() ? drawn->second : RECT{};
        if (!SamePlace(now, then)) {
            Include(rc, then);
            Include(rc, now);
        }
    }
    ::IntersectRect(&rc, &rc, &bounds);
    return rc;
}

bool CLayeredRenderer::HasChanges() const
{
    const RECT rc = PendingChanges();
    return !::IsRectEmpty(&rc);
}

RECT CLayeredRenderer::TakeInWholeLayers(RECT rc) const
{
    // A layer drawn again is drawn whole, over a background put back under
    // all of it: blending it twice over itself would darken its edges.
    for (bool grown = true; grown;) {
        grown = false;
        for (const IRenderLayer* pLayer : m_layers) {
            const RECT rcLayer = pLayer->LayerRect();
            if (Touches(rc, rcLayer) && !Contains(rc, rcLayer)) {
                ::UnionRect(&rc, &rc, &rcLayer);
                grown = true;
            }
        }
    }
    return rc;
}

bool CLayeredRenderer::ComposeOnto(CLayeredSurface& surface, const RECT& rc, bool whole)
{
    Gdiplus::Graphics graphics(surface.GetDC());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    if (whole) {
        // A picture's own pixels are the fast way onto the cleared surface;
        // anything else is drawn there.
        auto* pPicture = m_pBackground && m_pBackground->GetType() == Gdiplus::ImageTypeBitmap
                             ? static_cast<Gdiplus::Bitmap*>(m_pBackground)
                             : nullptr;
        if (!pPicture || !surface.TakeBackground(*pPicture)) {
            surface.Clear();
            graphics.DrawImage(m_pBackground, 0, 0, Width(), Height());
            graphics.Flush(Gdiplus::FlushIntentionSync);
            surface.KeepAsBackground();
        }
    } else if (!surface.RestoreBackground(rc)) {
        return false;
    }
    for (IRenderLayer* pLayer : m_layers) {
        if (Touches(rc, pLayer->LayerRect()))
            pLayer->Render(graphics);
    }
    // Everything must be on the surface before anyone reads or pushes it.
    graphics.Flush(Gdiplus::FlushIntentionSync);
    return true;
}

RECT CLayeredRenderer::Compose()
{
    RECT rc = PendingChanges();
    if (::IsRectEmpty(&rc))
        return RECT{};
    const int width = Width();
    const int height = Height();
    if (!m_surface.EnsureSize(width, height))
        return RECT{};  // what changed stays pending; the window keeps what it last showed
    const RECT bounds{0, 0, width, height};
    const bool whole = !m_surface.HasBackground() || Contains(rc, bounds);
    if (whole) {
        rc = bounds;
    } else {
        rc = TakeInWholeLayers(rc);
        ::IntersectRect(&rc, &rc, &bounds);
    }
    if (!ComposeOnto(m_surface, rc, whole)) {
        // The background could not be read again under rc (memory ran
        // short): everything is drawn anew, the way a first render draws it.
        rc = bounds;
        ComposeOnto(m_surface, rc, true);
    }

    // Every layer that moved was taken in above, at both places.
    for (const IRenderLayer* pLayer : m_layers) {
        const RECT now = pLayer->LayerRect();
        if (::IsRectEmpty(&now))
            m_drawnRects.erase(pLayer);
        else if (Touches(rc, now))
            m_drawnRects[pLayer] = now;
    }
    m_rcChanged = RECT{};
    return rc;
}

void CLayeredRenderer::Render(HWND hWnd, const POINT* pptDest, BLENDFUNCTION blend)
{
    const RECT rc = Compose();
    if (::IsRectEmpty(&rc))
        return;
    const RECT bounds{0, 0, Width(), Height()};
    m_surface.Push(hWnd, pptDest, blend, ::EqualRect(&rc, &bounds) ? nullptr : &rc);
    ++m_nRenderCount;
}

void CLayeredRenderer::RenderForNextPush()
{
    const RECT rc = Compose();
    if (::IsRectEmpty(&rc))
        return;
    ++m_nRenderCount;
}

void CLayeredRenderer::PushAgain(HWND hWnd, const POINT* pptDest, BLENDFUNCTION blend)
{
    if (m_surface.IsValid())
        m_surface.Push(hWnd, pptDest, blend, nullptr);
}

void CLayeredRenderer::Release()
{
    m_surface.Release();
    m_drawnRects.clear();
}

std::vector<DWORD> CLayeredRenderer::ComposeWhole()
{
    CLayeredSurface surface;
    std::vector<DWORD> pixels;
    if (!surface.EnsureSize(Width(), Height()))
        return pixels;
    ComposeOnto(surface, RECT{0, 0, Width(), Height()}, true);
    surface.CopyPixels(pixels);
    return pixels;
}

std::vector<DWORD> CLayeredRenderer::Pixels() const
{
    std::vector<DWORD> pixels;
    m_surface.CopyPixels(pixels);
    return pixels;
}
