// Pictures from PNG resources, fitted to a window's DPI, and transparent
// canvases to compose them on. Every returned image is new and the
// caller's; all of it needs GDI+ started.
//
// Every picture is drawn twice: at 1x for 96 DPI and at 2x for 192 DPI,
// each a resource of its own whose number the caller hands in. A window at
// another DPI takes the drawing nearest above it and fits it, so no picture
// is ever enlarged below 200 %. An art scale is 1 or 2.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <vector>

UINT ArtScaleForDpi(UINT dpi);
// Of the drawings `id` (1x) and `id2x`, the one at `artScale`.
constexpr UINT DrawingAtScale(UINT id, UINT id2x, UINT artScale) { return artScale >= 2 ? id2x : id; }

// Decodes PNG resource `id`; an unknown id or undecodable data gives an
// image whose width and height read as 0.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(UINT id);
// Decodes PNG resource `id` straight onto a new transparent canvas `top`
// rows taller than the picture, below those rows: the pixels drawing the
// decoded picture there gives, without a decoded copy between. Null where
// the picture cannot be decoded so.
std::unique_ptr<Gdiplus::Bitmap> DecodePngResourceOntoCanvas(UINT id, UINT top);
// A picture's size as its PNG header gives it, without decoding it; 0 x 0
// where the resource is missing or is not of the kind the program reads.
SIZE PngResourceSize(UINT id);

// The size a picture of `drawn` size at `artScale` takes at `dpi`.
SIZE SizeFittedToDpi(SIZE drawn, UINT artScale, UINT dpi);
// A picture drawn at `artScale` brought to `dpi`: itself where the two meet,
// else resized to SizeFittedToDpi with a high-quality filter on
// premultiplied pixels.
std::unique_ptr<Gdiplus::Bitmap> FitPictureToDpi(std::unique_ptr<Gdiplus::Bitmap> picture, UINT artScale,
                                                 UINT dpi);
// The picture drawn as resources `id` and `id2x`, for a window at `dpi`.
std::unique_ptr<Gdiplus::Bitmap> LoadPictureForDpi(UINT id, UINT id2x, UINT dpi);
// The three state bands of the strip drawn as `id` and `id2x` for a window
// at `dpi`, each fitted on its own so that neighbouring states do not bleed
// into each other.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> LoadStateStripForDpi(UINT id, UINT id2x, UINT dpi);
// Cuts a three-band strip (normal, hover, pressed, top to bottom) into three
// new images; the strip stays the caller's.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> SplitStateStrip(Gdiplus::Bitmap* strip);

// A 32-bit ARGB canvas of the given size, every pixel fully transparent.
// A zero width or height gives an image that holds no picture.
std::unique_ptr<Gdiplus::Bitmap> CreateCanvas(UINT width, UINT height);
// Draws `image` at (x, y) on `canvas` at its own size, blended by its alpha.
void DrawImageAt(Gdiplus::Bitmap* canvas, Gdiplus::Image* image, int x, int y);
