#include "product/SkinImages.h"

#include "resource.h"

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

BitmapPtr CreateLoginBackground()
{
    BitmapPtr notice = LoadPngResource(IDB_HEALTH_NOTICE);
    BitmapPtr background = LoadPngResource(IDB_LOGIN_BACKGROUND);
    return ComposeLoginBackground(std::move(background), std::move(notice));
}

BitmapPtr ComposeLoginBackground(BitmapPtr background, BitmapPtr notice)
{
    BitmapPtr canvas = CreateCanvas(WidthOf(background.get()), HeightOf(background.get()));
    DrawImageAt(canvas.get(), background.get(), 0, 0);
    DrawImageAt(canvas.get(), notice.get(), g_ptHealthNotice.x, g_ptHealthNotice.y);
    return canvas;
}

BitmapPtr ComposeLoginSkin(BitmapPtr logo)
{
    BitmapPtr background = CreateLoginBackground();
    return ComposeLoginSkin(std::move(logo), std::move(background));
}

BitmapPtr ComposeLoginSkin(BitmapPtr logo, BitmapPtr background)
{
    BitmapPtr skin = CreateCanvas(WidthOf(background.get()), HeightOf(background.get()) + kLoginSkinTopMargin);
    DrawImageAt(skin.get(), background.get(), 0, kLoginSkinTopMargin);
    DrawImageAt(skin.get(), logo.get(), g_ptLogo.x, g_ptLogo.y);
    return skin;
}

std::vector<BitmapPtr> LoadStateStrip(UINT id)
{
    BitmapPtr strip = LoadPngResource(id);
    return SplitStateStrip(strip.get());
}
