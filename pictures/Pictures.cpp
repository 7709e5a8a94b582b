#include "pictures/Pictures.h"

#include "framework/Dpi.h"
#include "framework/Handles.h"
#include "pictures/PictureResample.h"
#include "pictures/Pixels.h"
#include "pictures/PngDecoder.h"

#include <wincodec.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

// GDI+ reports a failed creation through an object whose native image is
// null; such an object reads 0 x 0 and drawing it or onto it does nothing,
// which is exactly the empty image the callers expect.
BitmapPtr CreateEmptyImage()
{
    return std::make_unique<Gdiplus::Bitmap>(0, 0, PixelFormat32bppARGB);
}

UINT WidthOf(Gdiplus::Image* image) { return image ? image->GetWidth() : 0; }
UINT HeightOf(Gdiplus::Image* image) { return image ? image->GetHeight() : 0; }
// An art scale as 1 or 2, whatever was handed in.
UINT ArtScaleOf(UINT artScale) { return artScale >= 2 ? 2 : 1; }

// Reads the whole image into, or writes it from, premultiplied pixels held
// by the caller, one row after another.
bool CopyPremultiplied(Gdiplus::Bitmap& image, std::uint32_t* pixels, Gdiplus::ImageLockMode direction)
{
    const INT width = static_cast<INT>(image.GetWidth());
    const INT height = static_cast<INT>(image.GetHeight());
    Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData data{};
    data.Width = static_cast<UINT>(width);
    data.Height = static_cast<UINT>(height);
    data.Stride = width * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = pixels;
    const UINT mode = static_cast<UINT>(direction) | Gdiplus::ImageLockModeUserInputBuf;
    if (image.LockBits(&whole, mode, PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return false;
    return image.UnlockBits(&data) == Gdiplus::Ok;
}

// Draws the part `source` of `picture` at (x, y) on a straight-alpha canvas
// at its own size, pixel for pixel. False, with nothing drawn, where the
// pixels could not be reached; the caller then leaves it to GDI+.
bool BlendOntoCanvas(Gdiplus::Bitmap& canvas, int x, int y, Gdiplus::Bitmap& picture, const Gdiplus::Rect& source)
{
    if (canvas.GetPixelFormat() != PixelFormat32bppARGB)
        return false;
    // What of the source lands on the canvas.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(source.Width, static_cast<int>(WidthOf(&canvas)) - x);
    const int bottom = std::min(source.Height, static_cast<int>(HeightOf(&canvas)) - y);
    if (right <= left || bottom <= top)
        return true;
    const int width = right - left;
    const int height = bottom - top;

    // Read in place where the picture already holds its pixels in the form
    // blended, else through a copy the imaging library converts.
    const bool premultiplied = (picture.GetPixelFormat() & PixelFormatPAlpha) != 0;
    const Gdiplus::PixelFormat form = premultiplied ? PixelFormat32bppPARGB : PixelFormat32bppARGB;
    Gdiplus::Rect from(source.X + left, source.Y + top, width, height);
    Gdiplus::BitmapData aboveData{};
    if (picture.LockBits(&from, Gdiplus::ImageLockModeRead, form, &aboveData) != Gdiplus::Ok)
        return false;

    Gdiplus::Rect to(x + left, y + top, width, height);
    Gdiplus::BitmapData belowData{};
    if (canvas.LockBits(&to, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB,
                        &belowData) != Gdiplus::Ok) {
        picture.UnlockBits(&aboveData);
        return false;
    }
    for (int row = 0; row < height; ++row) {
        auto* below = reinterpret_cast<std::uint32_t*>(static_cast<BYTE*>(belowData.Scan0) + row * belowData.Stride);
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(aboveData.Scan0) + row * aboveData.Stride);
        if (premultiplied) {
            for (int column = 0; column < width; ++column)
                below[column] = OverStraightFromPremultiplied(below[column], line[column]);
        } else {
            for (int column = 0; column < width; ++column)
                below[column] = OverStraight(below[column], line[column]);
        }
    }
    canvas.UnlockBits(&belowData);
    picture.UnlockBits(&aboveData);
    return true;
}

// The bytes of PNG resource `id`, which live as long as the program; null
// where there is no such resource.
const BYTE* PngResourceBytes(UINT id, DWORD* pSize)
{
    *pSize = 0;
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    if (!resource)
        return nullptr;
    HGLOBAL loaded = ::LoadResource(module, resource);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes)
        return nullptr;
    *pSize = ::SizeofResource(module, resource);
    return static_cast<const BYTE*>(bytes);
}

// The picture in the pixels the imaging library gives for it, where it is
// of the kind the program's pictures are drawn in; null otherwise, or where
// it is broken, for the imaging library to try.
BitmapPtr DecodeOwnPng(const BYTE* bytes, DWORD size)
{
    CPngDecoder png;
    if (!png.Open(bytes, size))
        return nullptr;
    auto image = std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(png.Width()), static_cast<INT>(png.Height()),
                                                   PixelFormat32bppARGB);
    if (image->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Rect area(0, 0, static_cast<INT>(png.Width()), static_cast<INT>(png.Height()));
    Gdiplus::BitmapData data{};
    if (image->LockBits(&area, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    const bool decoded = png.Decode(static_cast<BYTE*>(data.Scan0), data.Stride);
    image->UnlockBits(&data);
    return decoded ? std::move(image) : nullptr;
}

// The states of a strip drawn at `artScale`, each fitted to `dpi`.
std::vector<BitmapPtr> FitStateStripToDpi(Gdiplus::Bitmap* strip, UINT artScale, UINT dpi)
{
    std::vector<BitmapPtr> states = SplitStateStrip(strip);
    for (BitmapPtr& state : states)
        state = FitPictureToDpi(std::move(state), artScale, dpi);
    return states;
}

}  // namespace

SIZE PngResourceSize(UINT id)
{
    DWORD size = 0;
    const BYTE* bytes = PngResourceBytes(id, &size);
    CPngDecoder png;
    if (!png.Open(bytes, size))
        return SIZE{};
    return SIZE{static_cast<LONG>(png.Width()), static_cast<LONG>(png.Height())};
}

BitmapPtr DecodePngResourceOntoCanvas(UINT id, UINT top)
{
    DWORD size = 0;
    const BYTE* bytes = PngResourceBytes(id, &size);
    if (!bytes || size == 0)
        return nullptr;
    CPngDecoder png;
    if (png.Open(bytes, size)) {
        if (png.Height() + top > 0x7FFF)
            return nullptr;
        BitmapPtr canvas = CreateCanvas(png.Width(), png.Height() + top);
        if (canvas->GetLastStatus() != Gdiplus::Ok)
            return nullptr;
        Gdiplus::Rect area(0, static_cast<INT>(top), static_cast<INT>(png.Width()), static_cast<INT>(png.Height()));
        Gdiplus::BitmapData data{};
        if (canvas->LockBits(&area, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
            return nullptr;
        // As the imaging library draws it: a pixel with no alpha at all
        // leaves the canvas transparent black.
        const bool decoded = png.Decode(static_cast<BYTE*>(data.Scan0), data.Stride, true);
        canvas->UnlockBits(&data);
        return decoded ? std::move(canvas) : nullptr;
    }
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(factory.put()))) ||
        FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height)) ||
        FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                     0.0, WICBitmapPaletteTypeCustom)))
        return nullptr;
    if (width == 0 || height == 0 || width > 0x7FFF || height + top > 0x7FFF)
        return nullptr;

    BitmapPtr canvas = CreateCanvas(width, height + top);
    if (canvas->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    Gdiplus::Rect area(0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData data{};
    if (canvas->LockBits(&area, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    // A band at a time, each put right while it is still in the cache: the
    // imaging library leaves a pixel with no alpha at all as it found the
    // canvas, transparent black, whatever colour the picture gives it.
    constexpr UINT kBand = 16;
    bool decoded = data.Stride > 0;
    for (UINT row = 0; decoded && row < height; row += kBand) {
        const UINT rows = std::min(kBand, height - row);
        const WICRect band{0, static_cast<INT>(row), static_cast<INT>(width), static_cast<INT>(rows)};
        BYTE* first = static_cast<BYTE*>(data.Scan0) + static_cast<size_t>(row) * data.Stride;
        decoded = SUCCEEDED(converter->CopyPixels(&band, static_cast<UINT>(data.Stride),
                                                  static_cast<UINT>(data.Stride) * rows, first));
        for (UINT y = 0; decoded && y < rows; ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(first + static_cast<size_t>(y) * data.Stride);
            for (UINT x = 0; x < width; ++x) {
                if ((line[x] >> 24) == 0)
                    line[x] = 0;
            }
        }
    }
    canvas->UnlockBits(&data);
    return decoded ? std::move(canvas) : nullptr;
}

BitmapPtr LoadPngResource(UINT id)
{
    DWORD size = 0;
    const BYTE* bytes = PngResourceBytes(id, &size);
    if (!bytes || size == 0)
        return CreateEmptyImage();
    if (BitmapPtr image = DecodeOwnPng(bytes, size))
        return image;

    // The decoder may keep reading the stream for as long as the image lives,
    // so the copy must outlive this call. The stream owns the block and frees
    // it when its last reference, the image's, goes away.
    HGLOBAL block = ::GlobalAlloc(GMEM_FIXED, size);
    if (!block)
        return CreateEmptyImage();
    void* copy = ::GlobalLock(block);
    std::memcpy(copy, bytes, size);
    ::GlobalUnlock(block);

    ComPtr<IStream> stream;
    if (FAILED(::CreateStreamOnHGlobal(block, TRUE, stream.put())) || !stream) {
        ::GlobalFree(block);
        return CreateEmptyImage();
    }
    return std::make_unique<Gdiplus::Bitmap>(stream.get(), FALSE);
}

UINT ArtScaleForDpi(UINT dpi) { return dpi > kDefaultDpi ? 2 : 1; }

SIZE SizeFittedToDpi(SIZE drawn, UINT artScale, UINT dpi)
{
    const UINT drawnFor = kDefaultDpi * ArtScaleOf(artScale);
    return SIZE{ScaleBetweenDpis(drawn.cx, drawnFor, dpi), ScaleBetweenDpis(drawn.cy, drawnFor, dpi)};
}

BitmapPtr FitPictureToDpi(BitmapPtr picture, UINT artScale, UINT dpi)
{
    const int sourceWidth = static_cast<int>(WidthOf(picture.get()));
    const int sourceHeight = static_cast<int>(HeightOf(picture.get()));
    if (dpi == kDefaultDpi * ArtScaleOf(artScale) || sourceWidth == 0 || sourceHeight == 0)
        return picture;
    const SIZE fitted = SizeFittedToDpi(SIZE{sourceWidth, sourceHeight}, artScale, dpi);
    const int width = fitted.cx;
    const int height = fitted.cy;
    if (width <= 0 || height <= 0)
        return CreateEmptyImage();

    std::vector<std::uint32_t> source(static_cast<size_t>(sourceWidth) * sourceHeight);
    if (!CopyPremultiplied(*picture, source.data(), Gdiplus::ImageLockModeRead))
        return CreateEmptyImage();
    std::vector<std::uint32_t> pixels = ResamplePremultiplied(source, sourceWidth, sourceHeight, width, height);
    BitmapPtr result = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
    if (result->GetLastStatus() != Gdiplus::Ok || !CopyPremultiplied(*result, pixels.data(), Gdiplus::ImageLockModeWrite))
        return CreateEmptyImage();
    return result;
}

BitmapPtr LoadPictureForDpi(UINT id, UINT id2x, UINT dpi)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    return FitPictureToDpi(LoadPngResource(DrawingAtScale(id, id2x, artScale)), artScale, dpi);
}

std::vector<BitmapPtr> LoadStateStripForDpi(UINT id, UINT id2x, UINT dpi)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    BitmapPtr strip = LoadPngResource(DrawingAtScale(id, id2x, artScale));
    return FitStateStripToDpi(strip.get(), artScale, dpi);
}

BitmapPtr CreateCanvas(UINT width, UINT height)
{
    return std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(width), static_cast<INT>(height),
                                             PixelFormat32bppARGB);
}

void DrawImageAt(Gdiplus::Bitmap* canvas, Gdiplus::Image* image, int x, int y)
{
    if (!canvas || !image)
        return;
    if (image->GetType() == Gdiplus::ImageTypeBitmap) {
        auto* picture = static_cast<Gdiplus::Bitmap*>(image);
        const Gdiplus::Rect whole(0, 0, static_cast<INT>(WidthOf(picture)), static_cast<INT>(HeightOf(picture)));
        if (BlendOntoCanvas(*canvas, x, y, *picture, whole))
            return;
    }
    Gdiplus::Graphics graphics(canvas);
    // The explicit size keeps GDI+ from scaling by the picture's resolution.
    graphics.DrawImage(image, x, y, static_cast<INT>(image->GetWidth()),
                       static_cast<INT>(image->GetHeight()));
}

std::vector<BitmapPtr> SplitStateStrip(Gdiplus::Bitmap* strip)
{
    const UINT width = WidthOf(strip);
    const UINT band = HeightOf(strip) / 3;
    std::vector<BitmapPtr> states;
    states.reserve(3);
    for (UINT i = 0; i < 3; ++i) {
        BitmapPtr state(CreateCanvas(width, band));
        const Gdiplus::Rect source(0, static_cast<INT>(i * band), static_cast<INT>(width), static_cast<INT>(band));
        if (strip && !BlendOntoCanvas(*state, 0, 0, *strip, source)) {
            Gdiplus::Graphics graphics(state.get());
            graphics.DrawImage(strip, Gdiplus::Rect(0, 0, source.Width, source.Height), source.X, source.Y,
                               source.Width, source.Height, Gdiplus::UnitPixel);
        }
        states.push_back(std::move(state));
    }
    return states;
}

