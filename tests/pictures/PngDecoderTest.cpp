// The program's own PNG reader against the imaging library's: the same
// pixels for every picture it takes, and a clean refusal of whatever is
// broken or of another kind.
#include "pictures/PngDecoder.h"
#include "pictures/Pictures.h"
#include "support/ImageTesting.h"
#include "test_resource.h"

#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class PngDecoderTest : public GdiplusTest {};

struct Resource {
    std::wstring name;
    const BYTE* bytes = nullptr;
    DWORD size = 0;
};

BOOL CALLBACK CollectPng(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    auto* found = reinterpret_cast<std::vector<Resource>*>(param);
    HRSRC resource = ::FindResourceW(module, name, L"PNG");
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    Resource r;
    r.name = IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    r.bytes = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    r.size = resource ? ::SizeofResource(module, resource) : 0;
    found->push_back(r);
    return TRUE;
}

// Every PNG resource of this program: the client's pictures at both scales
// and the tests' own.
std::vector<Resource> EveryPngResource()
{
    std::vector<Resource> found;
    ::EnumResourceNamesW(::GetModuleHandleW(nullptr), L"PNG", &CollectPng, reinterpret_cast<LONG_PTR>(&found));
    return found;
}

Resource PngResource(UINT id)
{
    for (const Resource& r : EveryPngResource())
        if (r.name == std::to_wstring(id))
            return r;
    return {};
}

// What the imaging library makes of the bytes, as straight ARGB.
Pixels PlatformDecode(const BYTE* bytes, DWORD size)
{
    IStream* stream = ::SHCreateMemStream(bytes, size);
    EXPECT_NE(nullptr, stream);
    ImagePtr image(stream ? Gdiplus::Bitmap::FromStream(stream) : nullptr);
    if (stream)
        stream->Release();
    if (!image || image->GetLastStatus() != Gdiplus::Ok)
        return Pixels(nullptr);
    return Pixels(image.get());
}

// The decoder's pixels in a buffer with guard rows above and below, which
// must come out as they went in.
struct Decoded {
    bool opened = false;
    bool decoded = false;
    bool guardsIntact = true;
    std::vector<Gdiplus::ARGB> argb;
};

Decoded OwnDecode(const BYTE* bytes, size_t size, bool clearInvisible = false)
{
    constexpr Gdiplus::ARGB kGuard = 0x5A5A5A5A;
    Decoded result;
    CPngDecoder png;
    result.opened = png.Open(bytes, size);
    if (!result.opened)
        return result;
    const size_t width = png.Width();
    const size_t height = png.Height();
    std::vector<Gdiplus::ARGB> buffer((height + 2) * width, kGuard);
    result.decoded = png.Decode(reinterpret_cast<BYTE*>(buffer.data() + width),
                                static_cast<ptrdiff_t>(width * sizeof(Gdiplus::ARGB)), clearInvisible);
    for (size_t x = 0; x < width; ++x)
        result.guardsIntact = result.guardsIntact && buffer[x] == kGuard && buffer[(height + 1) * width + x] == kGuard;
    result.argb.assign(buffer.begin() + static_cast<ptrdiff_t>(width),
                       buffer.end() - static_cast<ptrdiff_t>(width));
    return result;
}

// The chunks' own check, as the platform computes it.
std::uint32_t ChunkCrc(const BYTE* typeAndBody, size_t size)
{
    using Crc32Fn = DWORD(WINAPI*)(DWORD, const BYTE*, INT);
    static const auto crc32 = reinterpret_cast<Crc32Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlComputeCrc32")));
    return crc32 ? crc32(0, typeAndBody, static_cast<INT>(size)) : 0;
}

TEST_F(PngDecoderTest, EveryPictureOfTheProgramDecodesToTheImagingLibrarysPixels)
{
    const std::vector<Resource> pictures = EveryPngResource();
    // The client's pictures at both scales, and the tests' own.
    ASSERT_GT(pictures.size(), 40u);
    size_t taken = 0;
    for (const Resource& picture : pictures) {
        SCOPED_TRACE(testing::Message() << "PNG resource " << std::string(picture.name.begin(), picture.name.end()));
        const Decoded own = OwnDecode(picture.bytes, picture.size);
        if (!own.opened)
            continue;
        ++taken;
        const Pixels platform = PlatformDecode(picture.bytes, picture.size);
        ASSERT_TRUE(own.decoded);
        EXPECT_TRUE(own.guardsIntact);
        EXPECT_TRUE(own.argb == platform.argb);
    }
    // All but the picture without alpha and the damaged one.
    EXPECT_EQ(pictures.size() - 2, taken);
}

TEST_F(PngDecoderTest, ClearsInvisiblePixelsOnlyWhenAsked)
{
    const Resource ramp = PngResource(IDP_TEST_ALPHA_RAMP);
    ASSERT_NE(nullptr, ramp.bytes);
    EXPECT_EQ(0x00102030u, OwnDecode(ramp.bytes, ramp.size).argb.at(0));
    const Decoded cleared = OwnDecode(ramp.bytes, ramp.size, true);
    EXPECT_EQ(0u, cleared.argb.at(0));
    EXPECT_EQ(0x40102030u, cleared.argb.at(1));
}

TEST_F(PngDecoderTest, OtherKindsOfPngAreLeftToTheImagingLibrary)
{
    const Resource plain = PngResource(IDP_TEST_NO_ALPHA);
    ASSERT_NE(nullptr, plain.bytes);
    CPngDecoder png;
    EXPECT_FALSE(png.Open(plain.bytes, plain.size));
    // The program still has the picture.
    ImagePtr loaded(LoadPngResource(IDP_TEST_NO_ALPHA));
    EXPECT_EQ(PlatformDecode(plain.bytes, plain.size).argb, Pixels(loaded.get()).argb);
    EXPECT_EQ(5u, loaded->GetWidth());

    // Interlaced, 16 bits per channel, a palette: refused by the header.
    const Resource good = PngResource(IDP_TEST_FILTERS_DYNAMIC);
    ASSERT_NE(nullptr, good.bytes);
    struct HeaderChange {
        size_t at;
        BYTE value;
    };
    for (const HeaderChange change : {HeaderChange{28, 1}, HeaderChange{24, 16}, HeaderChange{25, 3}}) {
        std::vector<BYTE> bytes(good.bytes, good.bytes + good.size);
        bytes[change.at] = change.value;
        // With the header's own check made right again: the kind alone refuses it.
        const std::uint32_t crc = ChunkCrc(bytes.data() + 12, 4 + 13);
        for (int i = 0; i < 4; ++i)
            bytes[29 + i] = static_cast<BYTE>(crc >> (24 - 8 * i));
        EXPECT_FALSE(png.Open(bytes.data(), bytes.size())) << change.at;
    }
}

void AppendChunk(std::vector<BYTE>& png, const char* type, const std::vector<BYTE>& body)
{
    const size_t length = body.size();
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<BYTE>(length >> shift));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    const std::uint32_t crc = ChunkCrc(png.data() + start, png.size() - start);
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back(static_cast<BYTE>(crc >> shift));
}

// The picture with its image data, the zlib stream, joined and changed by
// `change`, in one chunk whose own check is right.
std::vector<BYTE> WithImageData(const Resource& good, const std::function<void(std::vector<BYTE>&)>& change)
{
    std::vector<BYTE> stream;
    size_t at = 8 + 25;
    while (at + 12 <= good.size) {
        const size_t length = (static_cast<size_t>(good.bytes[at]) << 24) | (good.bytes[at + 1] << 16) |
                              (good.bytes[at + 2] << 8) | good.bytes[at + 3];
        if (std::memcmp(good.bytes + at + 4, "IDAT", 4) == 0)
            stream.insert(stream.end(), good.bytes + at + 8, good.bytes + at + 8 + length);
        at += 12 + length;
    }
    change(stream);
    std::vector<BYTE> png(good.bytes, good.bytes + 8 + 25);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", {});
    return png;
}

TEST_F(PngDecoderTest, BrokenDataIsRefusedWithoutWritingOutsideThePicture)
{
    for (UINT id : {UINT(IDP_TEST_FILTERS_STORED), UINT(IDP_TEST_FILTERS_FIXED), UINT(IDP_TEST_FILTERS_DYNAMIC)}) {
        const Resource good = PngResource(id);
        ASSERT_NE(nullptr, good.bytes);
        // Rebuilt untouched, the picture still decodes: the damage below is
        // all that stops it.
        const std::vector<BYTE> rebuilt = WithImageData(good, [](std::vector<BYTE>&) {});
        ASSERT_TRUE(OwnDecode(rebuilt.data(), rebuilt.size()).decoded) << id;

        struct Damage {
            const char* what;
            std::function<void(std::vector<BYTE>&)> change;
        };
        auto cutTo = [](size_t length) { return [length](std::vector<BYTE>& z) { z.resize(std::min(length, z.size())); }; };
        auto cutBy = [](size_t bytes) { return [bytes](std::vector<BYTE>& z) { z.resize(z.size() - bytes); }; };
        auto flip = [](std::function<size_t(size_t)> where) {
            return [where](std::vector<BYTE>& z) { z[where(z.size())] ^= 0x5D; };
        };
        const Damage damages[] = {
            {"cut in the zlib header", cutTo(1)},
            {"cut early in the data", cutTo(40)},
            {"cut halfway", [](std::vector<BYTE>& z) { z.resize(z.size() / 2); }},
            {"cut before the data check", cutBy(4)},
            {"cut in the data check", cutBy(2)},
            {"zlib method", flip([](size_t) { return size_t{0}; })},
            {"zlib header check", flip([](size_t) { return size_t{1}; })},
            {"early in the data", flip([](size_t) { return size_t{3}; })},
            {"middle of the data", flip([](size_t n) { return n / 2; })},
            {"data check", flip([](size_t n) { return n - 2; })},
            {"stray bytes before the data check", [](std::vector<BYTE>& z) { z.insert(z.end() - 4, 7, BYTE{0}); }},
        };
        for (const Damage& damage : damages) {
            SCOPED_TRACE(testing::Message() << "picture " << id << ", " << damage.what);
            const std::vector<BYTE> bytes = WithImageData(good, damage.change);
            const Decoded broken = OwnDecode(bytes.data(), bytes.size());
            EXPECT_TRUE(broken.opened);
            EXPECT_FALSE(broken.decoded);
            EXPECT_TRUE(broken.guardsIntact);
        }

        // A data chunk whose own check does not match, whether its data or
        // the check itself was damaged (the stream alone would pass the
        // latter), and a file that ends inside its header.
        std::vector<BYTE> badCrc(rebuilt);
        badCrc[8 + 25 + 8 + 5] ^= 0x01;
        EXPECT_FALSE(OwnDecode(badCrc.data(), badCrc.size()).decoded);
        std::vector<BYTE> badCheck(rebuilt);
        badCheck[badCheck.size() - 12 - 1] ^= 0x01;  // before the end chunk
        EXPECT_FALSE(OwnDecode(badCheck.data(), badCheck.size()).decoded);
        EXPECT_FALSE(OwnDecode(good.bytes, 20).opened);
    }
}

}  // namespace
