// What reached the display, read back from it: the pixels of a screen
// rectangle as the player sees them, not the surface a window kept.
//
// Under Wine the X server's root window is read by a small host helper
// (XGetImage); elsewhere the screen's device context is copied, layered
// windows included. Neither runs the message loop, so no timer of the window
// under test fires while the screen is read.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ScreenPixels {
    int width = 0;
    int height = 0;
    // Top row first, each 0xAARRGGBB: alpha 0xFF where the rectangle lies on
    // the screen, 0 (and black) where it lies outside it.
    std::vector<DWORD> pixels;
    // Why there are no pixels, when there are none.
    std::string error;

    bool Captured() const { return error.empty() && !pixels.empty(); }
    DWORD At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
};

// Screen coordinates; waits at most timeoutMs for the helper.
ScreenPixels CaptureScreen(const RECT& rect, DWORD timeoutMs = 10000);

// The screen over rect shows the render (width x height premultiplied
// pixels, top row first, as a whole render of a layered window gives them):
// every pixel whose alpha is above 0 shows the render's colour within 2 steps
// per channel. A fully transparent pixel shows whatever lies behind it and
// is skipped. Without a compositor (Wine on a bare X server) a partly
// transparent pixel shows as if blended over black, so its premultiplied
// colour is what is seen; where a compositor blends it over what lies
// behind (Windows), only opaque pixels are compared.
::testing::AssertionResult ScreenMatchesRender(const RECT& rect, const std::vector<DWORD>& render, int width,
                                               int height);
