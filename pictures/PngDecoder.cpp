#include "pictures/PngDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Far beyond any picture of the program; keeps every size below in range.
constexpr UINT kMaxSide = 1u << 14;

std::uint32_t BigEndian32(const BYTE* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

bool ChunkIntact(const BYTE* chunk, size_t length)
{
    const uInt checked = static_cast<uInt>(4 + length);
    return crc32(0, chunk + 4, checked) == BigEndian32(chunk + 8 + length);
}

// Takes the inflated scan lines as they come, undoes their filters and
// writes the pixels. The stream is inflated a batch of whole lines at a
// time; a line cut at a batch's end is carried over to the next.
class ScanLines {
public:
    ScanLines(UINT width, UINT height, BYTE* firstRow, ptrdiff_t stride, bool clearInvisible)
        : m_width(width),
          m_height(height),
          m_rowBytes(1 + static_cast<size_t>(width) * 4),
          m_target(firstRow),
          m_stride(stride),
          m_clearInvisible(clearInvisible),
          m_prior(static_cast<size_t>(width) * 4, 0)
    {
        // A batch large enough that the inflater's bookkeeping between calls
        // costs little, small enough to stay in the cache.
        const size_t lines = std::max<size_t>(2, (size_t{1} << 18) / m_rowBytes);
        m_buffer.resize(lines * m_rowBytes);
    }

    // Where the next inflated bytes go, and how many fit.
    BYTE* Space() { return m_buffer.data() + m_filled; }
    size_t SpaceLeft() const { return m_buffer.size() - m_filled; }

    // Takes the `written` bytes put at Space() and the complete lines among
    // what was kept; false where the lines are broken or more than the
    // picture has.
    bool Take(size_t written)
    {
        m_filled += written;
        const BYTE* line = m_buffer.data();
        size_t left = m_filled;
        while (left >= m_rowBytes) {
            if (m_rows == m_height || !TakeLine(line))
                return false;
            line += m_rowBytes;
            left -= m_rowBytes;
        }
        if (left > 0 && line != m_buffer.data())
            std::memmove(m_buffer.data(), line, left);
        m_filled = left;
        return true;
    }

    bool Complete() const { return m_rows == m_height && m_filled == 0; }

private:
    bool TakeLine(const BYTE* line)
    {
        const BYTE filter = line[0];
        const BYTE* raw = line + 1;
        BYTE* prior = m_prior.data();
        const size_t bytes = m_rowBytes - 1;
        switch (filter) {
        case 0:
            std::memcpy(prior, raw, bytes);
            break;
        case 1:
            for (size_t i = 0; i < bytes; ++i)
                prior[i] = static_cast<BYTE>(raw[i] + (i >= 4 ? prior[i - 4] : 0));
            break;
        case 2:
            for (size_t i = 0; i < bytes; ++i)
                prior[i] = static_cast<BYTE>(raw[i] + prior[i]);
            break;
        case 3:
            for (size_t i = 0; i < bytes; ++i)
                prior[i] = static_cast<BYTE>(raw[i] + (((i >= 4 ? prior[i - 4] : 0) + prior[i]) >> 1));
            break;
        case 4: {
            // The byte up and to the left is the one above before it was replaced.
            BYTE aboveLeft[4] = {};
            for (size_t i = 0; i < bytes; ++i) {
                const int a = i >= 4 ? prior[i - 4] : 0;
                const int b = prior[i];
                const int c = aboveLeft[i & 3];
                const int p = a + b - c;
                const int pa = p > a ? p - a : a - p;
                const int pb = p > b ? p - b : b - p;
                const int pc = p > c ? p - c : c - p;
                const int predictor = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                aboveLeft[i & 3] = prior[i];
                prior[i] = static_cast<BYTE>(raw[i] + predictor);
            }
            break;
        }
        default:
            return false;
        }
        auto* pixels = reinterpret_cast<std::uint32_t*>(m_target + m_stride * static_cast<ptrdiff_t>(m_rows));
        for (UINT x = 0; x < m_width; ++x) {
            const BYTE* rgba = prior + static_cast<size_t>(x) * 4;
            const std::uint32_t pixel = (static_cast<std::uint32_t>(rgba[3]) << 24) |
                                        (static_cast<std::uint32_t>(rgba[0]) << 16) |
                                        (static_cast<std::uint32_t>(rgba[1]) << 8) | rgba[2];
            pixels[x] = (rgba[3] == 0 && m_clearInvisible) ? 0 : pixel;
        }
        ++m_rows;
        return true;
    }

    const UINT m_width;
    const UINT m_height;
    const size_t m_rowBytes;
    BYTE* const m_target;
    const ptrdiff_t m_stride;
    const bool m_clearInvisible;
    std::vector<BYTE> m_prior;
    std::vector<BYTE> m_buffer;
    size_t m_filled = 0;
    UINT m_rows = 0;
};

// The inflater's state, ended however the decoding ends.
class Inflater {
public:
    Inflater() { m_ready = inflateInit(&m_stream) == Z_OK; }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool Ready() const { return m_ready; }
    bool Ended() const { return m_ended; }

    // Inflates one piece of the zlib stream into `lines`. False where the
    // stream is broken (zlib checks its header, codes and data check) or
    // the lines are; data after the stream's end is not looked at.
    bool Feed(const BYTE* data, size_t size, ScanLines& lines)
    {
        if (m_ended)
            return true;
        m_stream.next_in = const_cast<Bytef*>(data);
        m_stream.avail_in = static_cast<uInt>(size);
        for (;;) {
            const size_t space = lines.SpaceLeft();
            m_stream.next_out = lines.Space();
            m_stream.avail_out = static_cast<uInt>(space);
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return false;
            if (!lines.Take(space - m_stream.avail_out))
                return false;
            if (result == Z_STREAM_END) {
                m_ended = true;
                return true;
            }
            // Out of input with room to spare: the rest is in the next chunk.
            if (m_stream.avail_in == 0 && m_stream.avail_out != 0)
                return true;
        }
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
    bool m_ended = false;
};

}  // namespace

bool CPngDecoder::Open(const BYTE* data, size_t size)
{
    m_data = nullptr;
    m_size = 0;
    m_width = 0;
    m_height = 0;
    // The signature, then the header chunk: length 13, type, then width,
    // height, bit depth, colour type, compression, filter and interlace.
    if (!data || size < 8 + 8 + 13 + 4 || std::memcmp(data, kSignature, 8) != 0 || BigEndian32(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    if (!ChunkIntact(data + 8, 13))
        return false;
    const BYTE* header = data + 16;
    const UINT width = BigEndian32(header);
    const UINT height = BigEndian32(header + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || header[8] != 8 || header[9] != 6 ||
        header[10] != 0 || header[11] != 0 || header[12] != 0)
        return false;
    m_data = data;
    m_size = size;
    m_width = width;
    m_height = height;
    return true;
}

bool CPngDecoder::Decode(BYTE* firstRow, ptrdiff_t stride, bool clearInvisible) const
{
    if (!m_data || !firstRow)
        return false;
    // The image data chunks, which follow each other, read as one stream.
    ScanLines lines(m_width, m_height, firstRow, stride, clearInvisible);
    Inflater inflater;
    if (!inflater.Ready())
        return false;
    size_t chunks = 0;
    bool previousWasData = false;
    size_t at = 8 + 8 + 13 + 4;
    while (m_size - at >= 12) {
        const size_t length = BigEndian32(m_data + at);
        const BYTE* type = m_data + at + 4;
        if (length > m_size - at - 12)
            return false;
        const BYTE* body = m_data + at + 8;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if ((chunks > 0 && !previousWasData) || !ChunkIntact(m_data + at, length) ||
                !inflater.Feed(body, length, lines))
                return false;
            ++chunks;
            previousWasData = true;
        } else {
            if (std::memcmp(type, "IEND", 4) == 0)
                break;
            // A chunk that must be understood, such as a palette, is not ours.
            if ((type[0] & 0x20) == 0)
                return false;
            previousWasData = false;
        }
        at += 12 + length;
    }
    return inflater.Ended() && lines.Complete();
}
