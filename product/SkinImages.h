// Pictures from the program's PNG resources, transparent canvases, button
// state strips and the login window's skin. Every returned image is new and
// the caller's; all of it needs GDI+ started.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <vector>

// Where the health notice sits on the login background, and the logo on the skin.
extern const POINT g_ptHealthNotice;
extern const POINT g_ptLogo;
// How far the login background lies below the skin's top edge.
constexpr int kLoginSkinTopMargin = 60;

// Decodes PNG resource `id`; an unknown id or undecodable data gives an
// image whose width and height read as 0.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(UINT id);
// A 32-bit ARGB canvas of the given size, every pixel fully transparent.
// A zero width or height gives an image that holds no picture.
std::unique_ptr<Gdiplus::Bitmap> CreateCanvas(UINT width, UINT height);
// Draws `image` at (x, y) on `canvas` at its own size, blended by its alpha.
void DrawImageAt(Gdiplus::Bitmap* canvas, Gdiplus::Image* image, int x, int y);
// Cuts a three-band strip (normal, hover, pressed, top to bottom) into three
// new images; the strip stays the caller's.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> SplitStateStrip(Gdiplus::Bitmap* strip);
// The three state bands of the strip in the PNG resource `id`, top to bottom
// (empty images where the picture is missing).
std::vector<std::unique_ptr<Gdiplus::Bitmap>> LoadStateStrip(UINT id);
// The login background with the health notice on it.
std::unique_ptr<Gdiplus::Bitmap> CreateLoginBackground();
// The same from given pictures.
std::unique_ptr<Gdiplus::Bitmap> ComposeLoginBackground(std::unique_ptr<Gdiplus::Bitmap> background,
                                                        std::unique_ptr<Gdiplus::Bitmap> notice);
// The login window's skin: the login background moved down by the top margin
// with `logo` over its top at g_ptLogo.
std::unique_ptr<Gdiplus::Bitmap> ComposeLoginSkin(std::unique_ptr<Gdiplus::Bitmap> logo);
// The same on a given background.
std::unique_ptr<Gdiplus::Bitmap> ComposeLoginSkin(std::unique_ptr<Gdiplus::Bitmap> logo,
                                                  std::unique_ptr<Gdiplus::Bitmap> background);
