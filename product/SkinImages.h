// Pictures from the program's PNG resources, transparent canvases, button
// state strips and the login window's skin. Every returned image is new and
// the caller's; all of it needs GDI+ started.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <functional>
#include <memory>
#include <vector>

class CPictureAhead;

// Where the health notice sits on the login background, and the logo on the skin.
extern const POINT g_ptHealthNotice;
extern const POINT g_ptLogo;
// How far the login background lies below the skin's top edge.
constexpr int kLoginSkinTopMargin = 60;

// Decodes PNG resource `id`; an unknown id or undecodable data gives an
// image whose width and height read as 0.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(UINT id);

// Decodes PNG resource `id` straight onto a new transparent canvas `top`
// rows taller than the picture, below those rows: the pixels drawing the
// decoded picture there gives, without a decoded copy between. Null where
// the picture cannot be decoded so; the caller then goes through the
// imaging library.
std::unique_ptr<Gdiplus::Bitmap> DecodePngResourceOntoCanvas(UINT id, UINT top);

// Every picture is drawn twice: at 1x for 96 DPI and at 2x for 192 DPI.
// A window at another DPI takes the set nearest above it and fits it, so no
// picture is ever enlarged below 200 %. An art scale is 1 or 2.
UINT ArtScaleForDpi(UINT dpi);
// Decodes the drawing of resource `id` at `artScale`.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(UINT id, UINT artScale);
// A picture drawn at `artScale` brought to `dpi`: itself where the two meet,
// else resized to MulDiv(size, dpi, 96 x artScale) with a high-quality
// filter on premultiplied pixels.
std::unique_ptr<Gdiplus::Bitmap> FitPictureToDpi(std::unique_ptr<Gdiplus::Bitmap> picture, UINT artScale,
                                                 UINT dpi);
// The picture of resource `id` for a window at `dpi`.
std::unique_ptr<Gdiplus::Bitmap> LoadPictureForDpi(UINT id, UINT dpi);
// The three state bands of strip `id` for a window at `dpi`, each fitted on
// its own so that neighbouring states do not bleed into each other.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> LoadStateStripForDpi(UINT id, UINT dpi);
// The same from a strip drawn at `artScale`; the strip stays the caller's.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> FitStateStripToDpi(Gdiplus::Bitmap* strip, UINT artScale, UINT dpi);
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
// The login background with the health notice on it, at `artScale`.
std::unique_ptr<Gdiplus::Bitmap> CreateLoginBackground(UINT artScale = 1);
// The same from given pictures.
std::unique_ptr<Gdiplus::Bitmap> ComposeLoginBackground(std::unique_ptr<Gdiplus::Bitmap> background,
                                                        std::unique_ptr<Gdiplus::Bitmap> notice,
                                                        UINT artScale = 1);
// The login window's skin: the login background moved down by the top margin
// with `logo` over its top at g_ptLogo (places times `artScale`).
std::unique_ptr<Gdiplus::Bitmap> ComposeLoginSkin(std::unique_ptr<Gdiplus::Bitmap> logo);
// The same on a given background.
std::unique_ptr<Gdiplus::Bitmap> ComposeLoginSkin(std::unique_ptr<Gdiplus::Bitmap> logo,
                                                  std::unique_ptr<Gdiplus::Bitmap> background,
                                                  UINT artScale = 1);
// The login window's skin for a window at `dpi`: composed from the art
// drawn at the scale nearest above it (the logo as `createLogo` draws it at
// that art scale) and fitted to `dpi` as a whole. All of it but the logo
// comes from `pAhead` where that was made ahead at the same art scale.
std::unique_ptr<Gdiplus::Bitmap> CreateLoginSkinForDpi(
    UINT dpi, const std::function<std::unique_ptr<Gdiplus::Bitmap>(UINT artScale)>& createLogo,
    CPictureAhead* pAhead = nullptr);
// The skin at `artScale` before its logo: the login background moved down by
// the top margin, with the health notice on it.
std::unique_ptr<Gdiplus::Bitmap> CreateLoginSkinWithoutLogo(UINT artScale);
// The size CreateLoginSkinForDpi gives at `dpi`, read from the pictures'
// headers without decoding them; 0 x 0 where the background is missing.
SIZE LoginSkinSizeForDpi(UINT dpi);
