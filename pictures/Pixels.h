// The arithmetic of 32-bit ARGB pixels that the program does itself rather
// than through the imaging library: premultiplying by alpha and "source
// over". Both come out as the imaging library's own would, to its rounding,
// so that a picture composed here and one it composed have the same pixels.
#pragma once

#include <cstdint>

// A product of two 0-255 values brought back to 0-255. The imaging library
// premultiplies to the nearest value and blends rounding down.
constexpr std::uint32_t DivideBy255Nearest(std::uint32_t product) { return (product + 127) / 255; }
constexpr std::uint32_t DivideBy255Down(std::uint32_t product) { return product / 255; }

// A straight pixel's colour multiplied by its alpha.
inline std::uint32_t Premultiply(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 255)
        return argb;
    if (alpha == 0)
        return 0;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= DivideBy255Nearest(((argb >> shift) & 0xFF) * alpha) << shift;
    return result;
}

// `picture` drawn over `canvas` by its alpha, both straight, and so is the
// result: the canvas's share of the alpha is what the picture leaves of it.
inline std::uint32_t OverStraight(std::uint32_t canvas, std::uint32_t picture)
{
    const std::uint32_t pictureAlpha = picture >> 24;
    if (pictureAlpha == 255)
        return picture;
    if (pictureAlpha == 0)
        return canvas;
    const std::uint32_t canvasAlpha = DivideBy255Down((canvas >> 24) * (255 - pictureAlpha));
    if (canvasAlpha == 0)
        return picture;
    const std::uint32_t alpha = canvasAlpha + pictureAlpha;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t below = (canvas >> shift) & 0xFF;
        const std::uint32_t above = (picture >> shift) & 0xFF;
        result |= ((below * canvasAlpha + above * pictureAlpha) / alpha) << shift;
    }
    return result;
}

// The same where the picture's colour is premultiplied (the canvas and the
// result stay straight).
inline std::uint32_t OverStraightFromPremultiplied(std::uint32_t canvas, std::uint32_t picture)
{
    const std::uint32_t pictureAlpha = picture >> 24;
    if (pictureAlpha == 0)
        return canvas;
    const std::uint32_t canvasAlpha = DivideBy255Down((canvas >> 24) * (255 - pictureAlpha));
    const std::uint32_t alpha = canvasAlpha + pictureAlpha;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t below = (canvas >> shift) & 0xFF;
        const std::uint32_t above = (picture >> shift) & 0xFF;
        result |= ((below * canvasAlpha + above * 255) / alpha) << shift;
    }
    return result;
}
