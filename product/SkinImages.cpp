#include "product/SkinImages.h"

#include "resource.h"

namespace {

UINT Drawing2x(UINT id) { return id + IDB_2X_OFFSET; }

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(UINT id, UINT artScale)
{
    return LoadPngResource(DrawingAtScale(id, Drawing2x(id), artScale));
}

std::unique_ptr<Gdiplus::Bitmap> LoadPictureForDpi(UINT id, UINT dpi)
{
    return LoadPictureForDpi(id, Drawing2x(id), dpi);
}

std::vector<std::unique_ptr<Gdiplus::Bitmap>> LoadStateStripForDpi(UINT id, UINT dpi)
{
    return LoadStateStripForDpi(id, Drawing2x(id), dpi);
}
