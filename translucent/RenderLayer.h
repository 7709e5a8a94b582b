// Something a layered renderer draws over its background: a translucent
// control, or anything else that knows its place and how to draw itself.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

class IRenderLayer {
public:
    // Where the layer is drawn, in the surface's coordinates; empty while it
    // is not drawn at all.
    virtual RECT LayerRect() const = 0;
    // Draws the layer at LayerRect().
    virtual void Render(Gdiplus::Graphics& graphics) = 0;

protected:
    ~IRenderLayer() = default;
};
