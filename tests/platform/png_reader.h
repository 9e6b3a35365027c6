// Reads the pixels of an 8-bit RGB or RGBA PNG file, for the tests of the window pictures.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// An image that could not be decoded is 0 by 0 with no pixels. The lookup does no range check, so
// x and y must lie inside the image.
struct png_image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Collects the compressed data from the chunks, inflates it in one go and then undoes the row
// filters from top to bottom. A file that cannot be opened yields no bytes, so the channel count
// stays 0 and an empty image comes back. Bit depth and interlacing are not looked at.
inline png_image read_png(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto be32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    png_image image;
    int channels = 0;
    std::vector<unsigned char> packed;
    // Chunks follow the 8-byte signature; each is a 4-byte length, a 4-byte type, the data and a
    // 4-byte checksum, which is stepped over unread.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t length = be32(at);
        const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            image.width = static_cast<int>(be32(data));
            image.height = static_cast<int>(be32(data + 4));
            channels = bytes[data + 9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the pieces are joined
            // before inflating.
            packed.insert(packed.end(), bytes.begin() + static_cast<long>(data), bytes.begin() + static_cast<long>(data + length));
        }
        at = data + length + 4;
    }
    const std::size_t stride = static_cast<std::size_t>(image.width * channels);
    // Each row has one filter byte in front: 10 RGB pixels take 31 bytes, not 30.
    std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(image.height));
    uLongf size = raw.size();
    if (channels == 0 || uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK) return {};
    std::vector<unsigned char> previous(stride), row(stride);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* line = raw.data() + static_cast<std::size_t>(y) * (stride + 1);
        for (std::size_t i = 0; i < stride; ++i) {
            // The neighbours are whole pixels away, so a red byte is predicted from red bytes.
            // Those outside the image count as 0.
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - static_cast<std::size_t>(channels)] : 0;
            const int b = previous[i];
            const int c = i >= static_cast<std::size_t>(channels) ? previous[i - static_cast<std::size_t>(channels)] : 0;
            int predictor = 0;
            switch (line[0]) {
            case 1: predictor = a; break;
            case 2: predictor = b; break;
            case 3: predictor = (a + b) / 2; break;
            case 4: {
                // The Paeth filter picks the neighbour closest to a + b - c, with ties going to a,
                // then b. For a = 10, b = 20, c = 15 the estimate is 15, so c is taken.
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default: break;
            }
            // The sum wraps at 256, as the filter requires: 200 + 100 gives 44.
            row[i] = static_cast<unsigned char>(line[1 + i] + predictor);
        }
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = row.data() + static_cast<std::size_t>(x * channels);
            image.pixels.push_back(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
        }
        previous = row;
    }
    return image;
}
