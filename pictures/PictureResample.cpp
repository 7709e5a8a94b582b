#include "pictures/PictureResample.h"

#include <algorithm>
#include <cmath>

namespace {

// Catmull-Rom, for enlargements: sharp without visible ringing.
constexpr double kSupport = 2.0;

double Bicubic(double x)
{
    constexpr double a = -0.5;
    x = std::fabs(x);
    if (x < 1.0)
        return ((a + 2.0) * x - (a + 3.0)) * x * x + 1.0;
    if (x < 2.0)
        return (((x - 5.0) * x + 8.0) * x - 4.0) * a;
    return 0.0;
}

// For each target position along one axis, the first source position it
// reads and the weights of the source positions from there on.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<double> weights;  // `stride` per target position
    int stride = 0;
};

// A reduction averages the source over the area each target pixel covers:
// a filter without negative lobes, so no edge rings. A bicubic kernel's
// lobes, on an edge between a coloured rim and clear pixels, darken the
// colour while they barely touch the alpha, and leave a near-black fringe.
Taps ComputeAreaTaps(int sourceSize, int size)
{
    Taps taps;
    const double scale = static_cast<double>(sourceSize) / size;
    taps.stride = static_cast<int>(std::ceil(scale)) + 2;
    taps.first.resize(size);
    taps.count.resize(size);
    taps.weights.assign(static_cast<size_t>(size) * taps.stride, 0.0);
    for (int i = 0; i < size; ++i) {
        const double begin = i * scale;
        const double end = std::min((i + 1) * scale, static_cast<double>(sourceSize));
        const int from = static_cast<int>(std::floor(begin));
        double* weights = &taps.weights[static_cast<size_t>(i) * taps.stride];
        int n = 0;
        for (int s = from; s < end && n < taps.stride; ++s, ++n)
            weights[n] = (std::min(s + 1.0, end) - std::max(static_cast<double>(s), begin)) / (end - begin);
        taps.first[i] = from;
        taps.count[i] = n;
    }
    return taps;
}

Taps ComputeTaps(int sourceSize, int size)
{
    if (sourceSize > size)
        return ComputeAreaTaps(sourceSize, size);
    Taps taps;
    const double scale = static_cast<double>(sourceSize) / size;
    const double widen = std::max(scale, 1.0);
    const double support = kSupport * widen;
    taps.stride = static_cast<int>(std::ceil(support)) * 2 + 1;
    taps.first.resize(size);
    taps.count.resize(size);
    taps.weights.assign(static_cast<size_t>(size) * taps.stride, 0.0);
    for (int i = 0; i < size; ++i) {
        const double centre = (i + 0.5) * scale;
        const int from = std::max(static_cast<int>(centre - support + 0.5), 0);
        const int to = std::min(static_cast<int>(centre + support + 0.5), sourceSize);
        double* weights = &taps.weights[static_cast<size_t>(i) * taps.stride];
        double total = 0.0;
        int n = 0;
        for (int s = from; s < to && n < taps.stride; ++s, ++n) {
            weights[n] = Bicubic((s - centre + 0.5) / widen);
            total += weights[n];
        }
        if (total != 0.0) {
            for (int k = 0; k < n; ++k)
                weights[k] /= total;
        }
        taps.first[i] = from;
        taps.count[i] = n;
    }
    return taps;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

int ToByte(double value)
{
    const long rounded = std::lround(value);
    return static_cast<int>(std::clamp(rounded, 0L, 255L));
}

}  // namespace

std::vector<std::uint32_t> ResamplePremultiplied(const std::vector<std::uint32_t>& source, int sourceWidth,
                                                 int sourceHeight, int width, int height)
{
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 ||
        source.size() < static_cast<size_t>(sourceWidth) * sourceHeight)
        return {};

    const Taps across = ComputeTaps(sourceWidth, width);
    const Taps down = ComputeTaps(sourceHeight, height);

    // Across first, into four channels of doubles per pixel.
    std::vector<double> rows(static_cast<size_t>(width) * sourceHeight * 4, 0.0);
    for (int y = 0; y < sourceHeight; ++y) {
        const std::uint32_t* line = &source[static_cast<size_t>(y) * sourceWidth];
        double* out = &rows[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const double* weights = &across.weights[static_cast<size_t>(x) * across.stride];
            double b = 0.0, g = 0.0, r = 0.0, a = 0.0;
            for (int k = 0; k < across.count[x]; ++k) {
                const std::uint32_t pixel = line[across.first[x] + k];
                b += weights[k] * Channel(pixel, 0);
                g += weights[k] * Channel(pixel, 8);
                r += weights[k] * Channel(pixel, 16);
                a += weights[k] * Channel(pixel, 24);
            }
            out[x * 4 + 0] = b;
            out[x * 4 + 1] = g;
            out[x * 4 + 2] = r;
            out[x * 4 + 3] = a;
        }
    }

    std::vector<std::uint32_t> result(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const double* weights = &down.weights[static_cast<size_t>(y) * down.stride];
        for (int x = 0; x < width; ++x) {
            double channels[4] = {0.0, 0.0, 0.0, 0.0};
            for (int k = 0; k < down.count[y]; ++k) {
                const double* in = &rows[(static_cast<size_t>(down.first[y] + k) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    channels[c] += weights[k] * in[c];
            }
            const int a = ToByte(channels[3]);
            const int b = std::min(ToByte(channels[0]), a);
            const int g = std::min(ToByte(channels[1]), a);
            const int r = std::min(ToByte(channels[2]), a);
            result[static_cast<size_t>(y) * width + x] = (static_cast<std::uint32_t>(a) << 24) |
                                                         (static_cast<std::uint32_t>(r) << 16) |
                                                         (static_cast<std::uint32_t>(g) << 8) |
                                                         static_cast<std::uint32_t>(b);
        }
    }
    return result;
}
