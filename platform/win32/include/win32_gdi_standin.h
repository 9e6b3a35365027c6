// Controls of the Win32 stand-in's fonts, icons and global memory for hosts and tests.
// Nothing here exists on Windows.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gdiplus {
class GpBitmap;
}

namespace win32 {

// One CreateFontW call, in the order of its arguments.
struct font_call {
    int height, width, escapement, orientation, weight;
    DWORD italic, underline, strike_out, char_set, out_precision, clip_precision, quality, pitch_and_family;
    std::wstring face;
    HFONT result;
};
const std::vector<font_call>& font_calls();
// The CreateFontW call that made `font`, found in constant time; nothing for a handle no
// recorded call made.
std::optional<font_call> font_call_of(HFONT font);
// Every DeleteObject argument that was none of the window layer's brushes, pens and bitmaps
// (fonts, live or not, and unknown handles), in order.
const std::vector<HGDIOBJ>& deleted_objects();
// The window layer's drawing objects: DeleteObject hands every handle to `release` first, which
// frees it when it is one of its brushes, pens or bitmaps and answers whether it was.
void set_drawing_object_release(BOOL (*release)(HGDIOBJ object));
bool is_live_font(HFONT font);
void set_font_creation_fails(bool fails);
// Forgets the records and the failure switch; live fonts stay live.
void clear_font_records();

// The pixels a GDI+ bitmap decoded (0xAARRGGBB premultiplied, row by row); null for none.
std::shared_ptr<const std::vector<std::uint32_t>> bitmap_pixels(const Gdiplus::GpBitmap* bitmap);

struct icon_size {
    int width, height;
};
// The size of a live icon; nothing for a destroyed or unknown handle.
std::optional<icon_size> icon_info(HICON icon);
std::size_t live_icons();
// Global memory blocks not yet freed.
std::size_t live_global_blocks();

}  // namespace win32
