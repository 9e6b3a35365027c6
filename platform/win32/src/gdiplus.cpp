// PNG headers to bitmaps and icons.
#include <gdiplus.h>

#include "gdi_internal.h"
#include "internal.h"

#include <win32_gdi_standin.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Gdiplus {

class GpBitmap {
public:
    int width;
    int height;
    std::shared_ptr<const std::vector<std::uint32_t>> pixels{};
};

}  // namespace Gdiplus

namespace {

struct png_source {
    const std::string& bytes;
    std::size_t at;
};

cairo_status_t read_png_bytes(void* closure, unsigned char* data, unsigned int length) {
    auto& source = *static_cast<png_source*>(closure);
    if (source.bytes.size() - source.at < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(source.bytes.data() + source.at, length, data);
    source.at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The pixels of a whole PNG of this size; null when it does not decode to that size.
std::shared_ptr<const std::vector<std::uint32_t>> decoded_pixels(const std::string& bytes, int width, int height) {
    png_source source{bytes, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read_png_bytes, &source);
    std::shared_ptr<std::vector<std::uint32_t>> pixels;
    const bool decoded = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    const cairo_format_t format = decoded ? cairo_image_surface_get_format(surface) : CAIRO_FORMAT_INVALID;
    if (decoded && cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height &&
        (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
        cairo_surface_flush(surface);
        const bool opaque = format == CAIRO_FORMAT_RGB24;
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        pixels = std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                (*pixels)[static_cast<std::size_t>(y) * width + x] = opaque ? row[x] | 0xFF000000u : row[x];
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

Gdiplus::Status bitmap_from_bytes(const std::string& bytes, Gdiplus::GpBitmap** bitmap) {

    // Signature, then the first chunk: length 13, type "IHDR", width, height.
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || big_endian(bytes, 8) != 13 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return Gdiplus::InvalidParameter;
    std::uint32_t width = big_endian(bytes, 16);
    std::uint32_t height = big_endian(bytes, 20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return Gdiplus::InvalidParameter;
    *bitmap = new Gdiplus::GpBitmap{static_cast<int>(width), static_cast<int>(height)};
    if (static_cast<std::uint64_t>(width) * height <= Gdiplus::standin_pixel_limit)
        (*bitmap)->pixels = decoded_pixels(bytes, static_cast<int>(width), static_cast<int>(height));
    return Gdiplus::Ok;
}

}  // namespace

namespace win32 {

std::shared_ptr<const std::vector<std::uint32_t>> bitmap_pixels(const Gdiplus::GpBitmap* bitmap) {
    return bitmap ? bitmap->pixels : nullptr;
}

}  // namespace win32

Gdiplus::Status GdipCreateBitmapFromStream(IStream* stream, Gdiplus::GpBitmap** bitmap) {
    if (!stream || !bitmap) return Gdiplus::InvalidParameter;
    *bitmap = nullptr;
    std::string bytes;
    char chunk[4096];
    ULONG read = 0;
    while (stream->Read(chunk, sizeof chunk, &read) >= 0 && read > 0) bytes.append(chunk, read);
    return bitmap_from_bytes(bytes, bitmap);
}

Gdiplus::Status GdipCreateBitmapFromFile(const WCHAR* path, Gdiplus::GpBitmap** bitmap) {
    if (!path || !bitmap) return Gdiplus::InvalidParameter;
    *bitmap = nullptr;
    std::error_code error;
    // UTF-8 bytes: a wide path outside ASCII cannot be converted in the C locale.
    const std::filesystem::path file(win32::detail::to_utf8(path));
    if (!std::filesystem::is_regular_file(file, error)) return Gdiplus::FileNotFound;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Gdiplus::FileNotFound;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bitmap_from_bytes(bytes, bitmap);
}

Gdiplus::Status GdipCreateHBITMAPFromBitmap(Gdiplus::GpBitmap* bitmap, HBITMAP* result, Gdiplus::ARGB) {
    if (!bitmap || !result) return Gdiplus::InvalidParameter;
    *result = CreateCompatibleBitmap(nullptr, bitmap->width, bitmap->height);
    return *result ? Gdiplus::Ok : Gdiplus::GenericError;
}

Gdiplus::Status GdipGetImageWidth(Gdiplus::GpImage* image, UINT* width) {
    if (!image || !width) return Gdiplus::InvalidParameter;
    *width = static_cast<UINT>(image->width);
    return Gdiplus::Ok;
}

Gdiplus::Status GdipGetImageHeight(Gdiplus::GpImage* image, UINT* height) {
    if (!image || !height) return Gdiplus::InvalidParameter;
    *height = static_cast<UINT>(image->height);
    return Gdiplus::Ok;
}

Gdiplus::Status GdipCreateHICONFromBitmap(Gdiplus::GpBitmap* bitmap, HICON* icon) {
    if (!bitmap || !icon) return Gdiplus::InvalidParameter;
    *icon = win32::detail::make_icon(bitmap->width, bitmap->height);
    return Gdiplus::Ok;
}

Gdiplus::Status GdipDisposeImage(Gdiplus::GpBitmap* bitmap) {
    if (!bitmap) return Gdiplus::InvalidParameter;
    delete bitmap;
    return Gdiplus::Ok;
}

Gdiplus::Status GdipCreateBitmapFromHBITMAP(HBITMAP source, void*, Gdiplus::GpBitmap** bitmap) {
    if (!bitmap) return Gdiplus::InvalidParameter;
    *bitmap = nullptr;
    BITMAP info{};
    if (!source || GetObjectW(source, sizeof info, &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
        return Gdiplus::InvalidParameter;
    *bitmap = new Gdiplus::GpBitmap{static_cast<int>(info.bmWidth), static_cast<int>(info.bmHeight)};
    return Gdiplus::Ok;
}
