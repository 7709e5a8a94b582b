#include "product/PngDecoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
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

// A chunk's own check, over its type and body.
std::uint32_t ChunkCrc(const BYTE* typeAndBody, size_t size)
{
    struct Table {
        std::uint32_t entries[256];
        Table()
        {
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                entries[n] = c;
            }
        }
    };
    static const Table table;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table.entries[(crc ^ typeAndBody[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool ChunkIntact(const BYTE* chunk, size_t length)
{
    return ChunkCrc(chunk + 4, 4 + length) == BigEndian32(chunk + 8 + length);
}

// Deflate's bits, least significant first. Past the end of the data it
// reads zeros and counts them, so that a stream cut short is told apart.
class BitReader {
public:
    BitReader(const BYTE* data, size_t size) : m_p(data), m_end(data + size) {}

    std::uint32_t Peek(int n)
    {
        if (m_count < n)
            Refill();
        return static_cast<std::uint32_t>(m_bits & ((std::uint64_t{1} << n) - 1));
    }
    void Drop(int n)
    {
        m_bits >>= n;
        m_count -= n;
    }
    std::uint32_t Take(int n)
    {
        const std::uint32_t value = Peek(n);
        Drop(n);
        return value;
    }
    // Whether only real bytes were read so far.
    bool Intact() const { return m_padding * 8 <= static_cast<size_t>(m_count); }

    // Drops what is left of the current byte and hands over the rest of the
    // bytes, the ones already taken into the bit buffer given back first.
    bool AlignToBytes(const BYTE** pp)
    {
        Drop(m_count & 7);
        const size_t buffered = static_cast<size_t>(m_count) / 8;
        if (buffered < m_padding)
            return false;
        m_p -= buffered - m_padding;
        m_bits = 0;
        m_count = 0;
        m_padding = 0;
        *pp = m_p;
        return true;
    }
    // Goes on reading at p, after the bytes handed over were used up to it.
    void ResumeAt(const BYTE* p) { m_p = p; }
    const BYTE* End() const { return m_end; }

private:
    void Refill()
    {
        if (m_end - m_p >= 8) {
            std::uint64_t next;
            std::memcpy(&next, m_p, sizeof(next));
            m_bits |= next << m_count;
            m_p += (63 - m_count) >> 3;
            m_count |= 56;
            return;
        }
        while (m_count <= 56) {
            if (m_p < m_end)
                m_bits |= static_cast<std::uint64_t>(*m_p++) << m_count;
            else
                ++m_padding;
            m_count += 8;
        }
    }

    const BYTE* m_p;
    const BYTE* m_end;
    std::uint64_t m_bits = 0;
    int m_count = 0;
    size_t m_padding = 0;
};

// A canonical Huffman code: codes up to kFastBits long are read with one
// look-up, longer ones a bit at a time.
class HuffmanCode {
public:
    static constexpr int kMaxBits = 15;
    static constexpr int kFastBits = 10;

    bool Build(const BYTE* lengths, int symbols)
    {
        std::uint16_t offsets[kMaxBits + 2] = {};
        std::fill(std::begin(m_counts), std::end(m_counts), static_cast<std::uint16_t>(0));
        for (int s = 0; s < symbols; ++s)
            ++m_counts[lengths[s]];
        m_counts[0] = 0;
        int left = 1;
        for (int len = 1; len <= kMaxBits; ++len) {
            left = (left << 1) - m_counts[len];
            if (left < 0)
                return false;  // more codes than the lengths have room for
        }
        for (int len = 1; len <= kMaxBits; ++len)
            offsets[len + 1] = static_cast<std::uint16_t>(offsets[len] + m_counts[len]);
        std::fill(std::begin(m_fast), std::end(m_fast), static_cast<std::uint16_t>(0));
        int code = 0;
        int next[kMaxBits + 1] = {};
        for (int len = 1; len <= kMaxBits; ++len) {
            code = (code + m_counts[len - 1]) << 1;
            next[len] = code;
        }
        for (int s = 0; s < symbols; ++s) {
            const int len = lengths[s];
            if (len == 0)
                continue;
            m_sorted[offsets[len]++] = static_cast<std::uint16_t>(s);
            if (len > kFastBits)
                continue;
            // Stored with its bits reversed, as the stream delivers them.
            const int value = next[len]++;
            int reversed = 0;
            for (int i = 0; i < len; ++i)
                reversed |= ((value >> i) & 1) << (len - 1 - i);
            for (int i = reversed; i < (1 << kFastBits); i += 1 << len)
                m_fast[i] = static_cast<std::uint16_t>((s << 4) | len);
        }
        return true;
    }

    // The next symbol, or -1 where the bits form no code.
    int Decode(BitReader& bits) const
    {
        const std::uint32_t entry = m_fast[bits.Peek(kFastBits)];
        if (entry != 0) {
            bits.Drop(static_cast<int>(entry & 15));
            return static_cast<int>(entry >> 4);
        }
        const std::uint32_t peeked = bits.Peek(kMaxBits);
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>((peeked >> (len - 1)) & 1);
            const int count = m_counts[len];
            if (code - first < count) {
                bits.Drop(len);
                return m_sorted[index + code - first];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::uint16_t m_fast[1 << kFastBits];
    std::uint16_t m_counts[kMaxBits + 1];
    std::uint16_t m_sorted[288];
};

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr BYTE kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                             33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr BYTE kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr BYTE kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr size_t kHistory = 32768;
constexpr size_t kLongestMatch = 258;
// A match is copied eight bytes at a time and may write that far past its end.
constexpr size_t kCopySlack = 8;

// Takes the inflated scan lines as they come, undoes their filters and
// writes the pixels; keeps the last 32 KiB of output for matches to reach.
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
        const size_t kept = std::max(kHistory, m_rowBytes);
        m_buffer.resize(kept + std::max<size_t>(1 << 18, 2 * m_rowBytes) + kLongestMatch + kCopySlack);
        m_out = m_buffer.data();
        m_rowStart = m_out;
        m_limit = m_buffer.data() + m_buffer.size() - kLongestMatch - kCopySlack;
    }

    BYTE* Begin() { return m_buffer.data(); }
    BYTE*& Out() { return m_out; }
    BYTE* Limit() const { return m_limit; }

    // Takes the complete lines written so far and makes room for more.
    bool Flush()
    {
        while (static_cast<size_t>(m_out - m_rowStart) >= m_rowBytes) {
            if (m_rows == m_height)
                return false;  // more lines than the picture has
            if (!TakeLine(m_rowStart))
                return false;
            m_rowStart += m_rowBytes;
        }
        BYTE* keepFrom = std::min(m_rowStart, m_out - std::min<size_t>(kHistory, m_out - m_buffer.data()));
        const size_t kept = static_cast<size_t>(m_out - keepFrom);
        if (keepFrom != m_buffer.data()) {
            std::memmove(m_buffer.data(), keepFrom, kept);
            m_rowStart -= keepFrom - m_buffer.data();
            m_out = m_buffer.data() + kept;
        }
        return true;
    }

    bool Complete() const { return m_rows == m_height && m_out == m_rowStart; }
    std::uint32_t Adler() const { return (m_adlerB << 16) | m_adlerA; }

private:
    bool TakeLine(const BYTE* line)
    {
        AddToAdler(line, m_rowBytes);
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

    void AddToAdler(const BYTE* p, size_t n)
    {
        constexpr std::uint32_t kBase = 65521;
        while (n > 0) {
            // The largest run whose sums cannot overflow 32 bits.
            const size_t run = std::min<size_t>(n, 5552);
            for (size_t i = 0; i < run; ++i) {
                m_adlerA += p[i];
                m_adlerB += m_adlerA;
            }
            m_adlerA %= kBase;
            m_adlerB %= kBase;
            p += run;
            n -= run;
        }
    }

    const UINT m_width;
    const UINT m_height;
    const size_t m_rowBytes;
    BYTE* const m_target;
    const ptrdiff_t m_stride;
    const bool m_clearInvisible;
    std::vector<BYTE> m_prior;
    std::vector<BYTE> m_buffer;
    BYTE* m_out = nullptr;
    BYTE* m_rowStart = nullptr;
    BYTE* m_limit = nullptr;
    UINT m_rows = 0;
    std::uint32_t m_adlerA = 1;
    std::uint32_t m_adlerB = 0;
};

bool InflateCodes(BitReader& bits, const HuffmanCode& literals, const HuffmanCode& distances, ScanLines& lines)
{
    BYTE*& out = lines.Out();
    for (;;) {
        if (out >= lines.Limit() && !lines.Flush())
            return false;
        const int symbol = literals.Decode(bits);
        if (symbol < 0)
            return false;
        if (symbol < 256) {
            *out++ = static_cast<BYTE>(symbol);
            continue;
        }
        if (symbol == 256)
            return bits.Intact();
        const int lengthCode = symbol - 257;
        if (lengthCode >= 29)
            return false;
        const size_t length = kLengthBase[lengthCode] + bits.Take(kLengthExtra[lengthCode]);
        const int distanceCode = distances.Decode(bits);
        if (distanceCode < 0 || distanceCode >= 30)
            return false;
        const size_t distance = kDistanceBase[distanceCode] + bits.Take(kDistanceExtra[distanceCode]);
        if (distance > static_cast<size_t>(out - lines.Begin()))
            return false;  // reaches before the start of the data
        const BYTE* from = out - distance;
        if (distance >= 8) {
            for (size_t i = 0; i < length; i += 8)
                std::memcpy(out + i, from + i, 8);
        } else {
            for (size_t i = 0; i < length; ++i)
                out[i] = from[i];
        }
        out += length;
    }
}

bool InflateStored(BitReader& bits, ScanLines& lines)
{
    const BYTE* p = nullptr;
    if (!bits.AlignToBytes(&p) || bits.End() - p < 4)
        return false;
    const size_t length = p[0] | (p[1] << 8);
    const size_t check = p[2] | (p[3] << 8);
    p += 4;
    if ((length ^ 0xFFFF) != check || static_cast<size_t>(bits.End() - p) < length)
        return false;
    size_t left = length;
    BYTE*& out = lines.Out();
    while (left > 0) {
        if (out >= lines.Limit() && !lines.Flush())
            return false;
        const size_t piece = std::min(left, static_cast<size_t>(lines.Limit() + kLongestMatch - out));
        std::memcpy(out, p, piece);
        out += piece;
        p += piece;
        left -= piece;
    }
    bits.ResumeAt(p);
    return true;
}

bool ReadDynamicCodes(BitReader& bits, HuffmanCode& literals, HuffmanCode& distances)
{
    const int literalCount = static_cast<int>(bits.Take(5)) + 257;
    const int distanceCount = static_cast<int>(bits.Take(5)) + 1;
    const int lengthCodeCount = static_cast<int>(bits.Take(4)) + 4;
    if (literalCount > 286 || distanceCount > 30)
        return false;
    BYTE codeLengths[19] = {};
    for (int i = 0; i < lengthCodeCount; ++i)
        codeLengths[kCodeLengthOrder[i]] = static_cast<BYTE>(bits.Take(3));
    HuffmanCode lengthCode;
    if (!lengthCode.Build(codeLengths, 19))
        return false;
    BYTE lengths[286 + 30] = {};
    const int total = literalCount + distanceCount;
    for (int i = 0; i < total;) {
        const int symbol = lengthCode.Decode(bits);
        if (symbol < 0)
            return false;
        if (symbol < 16) {
            lengths[i++] = static_cast<BYTE>(symbol);
            continue;
        }
        BYTE repeated = 0;
        int times = 0;
        if (symbol == 16) {
            if (i == 0)
                return false;
            repeated = lengths[i - 1];
            times = 3 + static_cast<int>(bits.Take(2));
        } else if (symbol == 17) {
            times = 3 + static_cast<int>(bits.Take(3));
        } else {
            times = 11 + static_cast<int>(bits.Take(7));
        }
        if (i + times > total)
            return false;
        while (times-- > 0)
            lengths[i++] = repeated;
    }
    if (lengths[256] == 0 || !bits.Intact())
        return false;  // a block that could never end
    return literals.Build(lengths, literalCount) && distances.Build(lengths + literalCount, distanceCount);
}

bool Inflate(const BYTE* data, size_t size, ScanLines& lines)
{
    // The zlib wrapper: deflate with a window of at most 32 KiB, no preset
    // dictionary, and the header's own check.
    if (size < 6 || (data[0] & 0x0F) != 8 || (data[0] >> 4) > 7 || (data[1] & 0x20) != 0 ||
        ((data[0] << 8) | data[1]) % 31 != 0)
        return false;
    BitReader bits(data + 2, size - 2);
    auto literals = std::make_unique<HuffmanCode>();
    auto distances = std::make_unique<HuffmanCode>();
    bool last = false;
    while (!last) {
        last = bits.Take(1) != 0;
        const std::uint32_t type = bits.Take(2);
        bool done = false;
        if (type == 0) {
            done = InflateStored(bits, lines);
        } else if (type == 1) {
            BYTE lengths[288 + 30];
            std::fill(lengths, lengths + 144, static_cast<BYTE>(8));
            std::fill(lengths + 144, lengths + 256, static_cast<BYTE>(9));
            std::fill(lengths + 256, lengths + 280, static_cast<BYTE>(7));
            std::fill(lengths + 280, lengths + 288, static_cast<BYTE>(8));
            std::fill(lengths + 288, lengths + 318, static_cast<BYTE>(5));
            done = literals->Build(lengths, 288) && distances->Build(lengths + 288, 30) &&
                   InflateCodes(bits, *literals, *distances, lines);
        } else if (type == 2) {
            done = ReadDynamicCodes(bits, *literals, *distances) &&
                   InflateCodes(bits, *literals, *distances, lines);
        }
        if (!done)
            return false;
    }
    if (!lines.Flush() || !lines.Complete())
        return false;
    const BYTE* p = nullptr;
    return bits.AlignToBytes(&p) && bits.End() - p >= 4 && BigEndian32(p) == lines.Adler();
}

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
    const BYTE* first = nullptr;
    size_t firstSize = 0;
    std::vector<BYTE> joined;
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
            if ((chunks > 0 && !previousWasData) || !ChunkIntact(m_data + at, length))
                return false;
            if (chunks == 0) {
                first = body;
                firstSize = length;
            } else {
                if (chunks == 1)
                    joined.assign(first, first + firstSize);
                joined.insert(joined.end(), body, body + length);
            }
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
    if (chunks == 0)
        return false;
    ScanLines lines(m_width, m_height, firstRow, stride, clearInvisible);
    return chunks == 1 ? Inflate(first, firstSize, lines) : Inflate(joined.data(), joined.size(), lines);
}
