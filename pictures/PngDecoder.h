// Reads the kind of PNG the program's pictures are drawn in (8 bits per
// channel, red, green, blue and alpha, not interlaced) straight from its
// bytes, without the platform's imaging components: those take longer to
// load than the skin takes to decode. Any other kind of PNG is left to the
// platform.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class CPngDecoder {
public:
    // Reads the header: false where the bytes are not a PNG of that kind.
    bool Open(const BYTE* data, size_t size);

    UINT Width() const { return m_width; }
    UINT Height() const { return m_height; }

    // Writes the picture as straight 0xAARRGGBB values, top row first, each
    // row `stride` bytes after the one before; with clearInvisible, a pixel
    // with no alpha at all as 0, whatever colour the picture gives it.
    // False, with the rows written so far left as they are, where the data
    // is broken or cut short.
    bool Decode(BYTE* firstRow, ptrdiff_t stride, bool clearInvisible = false) const;

private:
    const BYTE* m_data = nullptr;
    size_t m_size = 0;
    UINT m_width = 0;
    UINT m_height = 0;
};
