// The program's pictures by the number of their 1x drawing: the 2x drawing
// of picture `id` is resource id + IDB_2X_OFFSET. The rest of what pictures
// take is in pictures/Pictures.h.
#pragma once

#include "pictures/Pictures.h"

#include <memory>
#include <vector>

// Decodes the drawing of picture `id` at `artScale`.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(UINT id, UINT artScale);
// The picture `id` for a window at `dpi`.
std::unique_ptr<Gdiplus::Bitmap> LoadPictureForDpi(UINT id, UINT dpi);
// The three state bands of strip `id` for a window at `dpi`.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> LoadStateStripForDpi(UINT id, UINT dpi);
