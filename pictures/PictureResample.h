// Resizing pictures of premultiplied 32-bit pixels with filters fit for
// skins: a reduction averages the area each pixel covers, so every source
// pixel counts and no edge rings; an enlargement takes a bicubic kernel,
// with taps that fall outside the picture left out. Filtering premultiplied
// colours keeps transparent pixels from darkening the edges of what they
// surround.
#pragma once

#include <cstdint>
#include <vector>

// `source` holds sourceWidth x sourceHeight premultiplied BGRA pixels, row
// after row. Returns width x height pixels of the same kind (empty when a
// size is not positive). No colour exceeds its pixel's alpha.
std::vector<std::uint32_t> ResamplePremultiplied(const std::vector<std::uint32_t>& source, int sourceWidth,
                                                 int sourceHeight, int width, int height);
