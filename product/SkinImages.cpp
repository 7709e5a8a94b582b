#include "product/SkinImages.h"

#include "framework/Dpi.h"
#include "framework/PictureResample.h"
#include "resource.h"

#include <cstdint>
#include <cstring>
#include <memory>

const POINT g_ptHealthNotice = {405, 510};
const POINT g_ptLogo = {280, 0};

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

}  // namespace

BitmapPtr LoadPngResource(UINT id)
{
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    if (!resource)
        return CreateEmptyImage();
    const DWORD size = ::SizeofResource(module, resource);
    HGLOBAL loaded = ::LoadResource(module, resource);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes || size == 0)
        return CreateEmptyImage();

    // The decoder may keep reading the stream for as long as the image lives,
    // so the copy must outlive this call. The stream owns the block and frees
    // it when its last reference, the image's, goes away.
    HGLOBAL block = ::GlobalAlloc(GMEM_FIXED, size);
    if (!block)
        return CreateEmptyImage();
    void* copy = ::GlobalLock(block);
    std::memcpy(copy, bytes, size);
    ::GlobalUnlock(block);

    IStream* stream = nullptr;
    if (FAILED(::CreateStreamOnHGlobal(block, TRUE, &stream)) || !stream) {
        ::GlobalFree(block);
        return CreateEmptyImage();
    }
    auto image = std::make_unique<Gdiplus::Bitmap>(stream, FALSE);
    stream->Release();
    return image;
}

UINT ArtScaleForDpi(UINT dpi) { return dpi > kDefaultDpi ? 2 : 1; }

BitmapPtr LoadPngResource(UINT id, UINT artScale)
{
    return LoadPngResource(artScale >= 2 ? id + IDB_2X_OFFSET : id);
}

BitmapPtr FitPictureToDpi(BitmapPtr picture, UINT artScale, UINT dpi)
{
    const UINT drawnFor = kDefaultDpi * (artScale >= 2 ? 2 : 1);
    const int sourceWidth = static_cast<int>(WidthOf(picture.get()));
    const int sourceHeight = static_cast<int>(HeightOf(picture.get()));
    if (dpi == drawnFor || sourceWidth == 0 || sourceHeight == 0)
        return picture;
    const int width = ::MulDiv(sourceWidth, static_cast<int>(dpi), static_cast<int>(drawnFor));
    const int height = ::MulDiv(sourceHeight, static_cast<int>(dpi), static_cast<int>(drawnFor));
    if (width <= 0 || height <= 0)
        return CreateEmptyImage();

    std::vector<std::uint32_t> source(static_cast<size_t>(sourceWidth) * sourceHeight);
    if (!CopyPremultiplied(*picture, source.data(), Gdiplus::ImageLockModeRead))
        return CreateEmptyImage();
    std::vector<std::uint32_t> pixels = ResamplePremultiplied(source, sourceWidth, sourceHeight, width, height);
    BitmapPtr fitted = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
    if (fitted->GetLastStatus() != Gdiplus::Ok || !CopyPremultiplied(*fitted, pixels.data(), Gdiplus::ImageLockModeWrite))
        return CreateEmptyImage();
    return fitted;
}

BitmapPtr LoadPictureForDpi(UINT id, UINT dpi)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    return FitPictureToDpi(LoadPngResource(id, artScale), artScale, dpi);
}

std::vector<BitmapPtr> LoadStateStripForDpi(UINT id, UINT dpi)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    BitmapPtr strip = LoadPngResource(id, artScale);
    return FitStateStripToDpi(strip.get(), artScale, dpi);
}

std::vector<BitmapPtr> FitStateStripToDpi(Gdiplus::Bitmap* strip, UINT artScale, UINT dpi)
{
    std::vector<BitmapPtr> states = SplitStateStrip(strip);
    for (BitmapPtr& state : states)
        state = FitPictureToDpi(std::move(state), artScale, dpi);
    return states;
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
        if (strip) {
            Gdiplus::Graphics graphics(state.get());
            graphics.DrawImage(strip, Gdiplus::Rect(0, 0, static_cast<INT>(width), static_cast<INT>(band)),
                               0, static_cast<INT>(i * band), static_cast<INT>(width),
                               static_cast<INT>(band), Gdiplus::UnitPixel);
        }
        states.push_back(std::move(state));
    }
    return states;
}

BitmapPtr CreateLoginBackground(UINT artScale)
{
    BitmapPtr notice = LoadPngResource(IDB_HEALTH_NOTICE, artScale);
    BitmapPtr background = LoadPngResource(IDB_LOGIN_BACKGROUND, artScale);
    return ComposeLoginBackground(std::move(background), std::move(notice), artScale);
}

BitmapPtr ComposeLoginBackground(BitmapPtr background, BitmapPtr notice, UINT artScale)
{
    const int scale = static_cast<int>(artScale);
    BitmapPtr canvas = CreateCanvas(WidthOf(background.get()), HeightOf(background.get()));
    DrawImageAt(canvas.get(), background.get(), 0, 0);
    DrawImageAt(canvas.get(), notice.get(), g_ptHealthNotice.x * scale, g_ptHealthNotice.y * scale);
    return canvas;
}

BitmapPtr ComposeLoginSkin(BitmapPtr logo)
{
    BitmapPtr background = CreateLoginBackground();
    return ComposeLoginSkin(std::move(logo), std::move(background));
}

BitmapPtr ComposeLoginSkin(BitmapPtr logo, BitmapPtr background, UINT artScale)
{
    const int scale = static_cast<int>(artScale);
    const UINT margin = kLoginSkinTopMargin * artScale;
    BitmapPtr skin = CreateCanvas(WidthOf(background.get()), HeightOf(background.get()) + margin);
    DrawImageAt(skin.get(), background.get(), 0, static_cast<int>(margin));
    DrawImageAt(skin.get(), logo.get(), g_ptLogo.x * scale, g_ptLogo.y * scale);
    return skin;
}

std::vector<BitmapPtr> LoadStateStrip(UINT id)
{
    BitmapPtr strip = LoadPngResource(id);
    return SplitStateStrip(strip.get());
}

BitmapPtr CreateLoginSkinForDpi(UINT dpi, const std::function<BitmapPtr(UINT artScale)>& createLogo)
{
    const UINT artScale = ArtScaleForDpi(dpi);
    BitmapPtr logo = createLogo ? createLogo(artScale) : CreateEmptyImage();
    BitmapPtr skin = ComposeLoginSkin(std::move(logo), CreateLoginBackground(artScale), artScale);
    return FitPictureToDpi(std::move(skin), artScale, dpi);
}
