// Font and icon handles: recorded, never drawn.
#include "gdi_internal.h"

#include <win32_gdi_standin.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace {

std::mutex mutex;
std::uintptr_t last_handle = 0x6000;
std::vector<win32::font_call> fonts_made;
// Each made font's place in `fonts_made`: a handle is looked up in constant time.
std::unordered_map<HFONT, std::size_t> font_places;
std::vector<HGDIOBJ> deletions;
std::set<HFONT> live_fonts;
std::map<HICON, win32::icon_size> icons;
bool creation_fails = false;
BOOL (*release_drawing_object)(HGDIOBJ) = nullptr;

std::uintptr_t next_handle() { return last_handle += 4; }

}  // namespace

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strike_out, DWORD char_set, DWORD out_precision, DWORD clip_precision,
                  DWORD quality, DWORD pitch_and_family, LPCWSTR face) {
    std::lock_guard lock(mutex);
    HFONT font = creation_fails ? nullptr : reinterpret_cast<HFONT>(next_handle());
    if (font) live_fonts.insert(font);
    fonts_made.push_back({height, width, escapement, orientation, weight, italic, underline, strike_out, char_set,
                          out_precision, clip_precision, quality, pitch_and_family, face ? face : L"", font});
    if (font) font_places[font] = fonts_made.size() - 1;
    return font;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (object && release_drawing_object && release_drawing_object(object)) return TRUE;
    std::lock_guard lock(mutex);
    deletions.push_back(object);
    return live_fonts.erase(static_cast<HFONT>(object)) ? TRUE : FALSE;
}

BOOL DestroyIcon(HICON icon) {
    std::lock_guard lock(mutex);
    return icons.erase(icon) ? TRUE : FALSE;
}

namespace win32::detail {

HICON make_icon(int width, int height) {
    std::lock_guard lock(mutex);
    auto icon = reinterpret_cast<HICON>(next_handle());
    icons[icon] = {width, height};
    return icon;
}

}  // namespace win32::detail

namespace win32 {

const std::vector<font_call>& font_calls() { return fonts_made; }

std::optional<font_call> font_call_of(HFONT font) {
    std::lock_guard lock(mutex);
    const auto found = font_places.find(font);
    if (found == font_places.end()) return std::nullopt;
    return fonts_made[found->second];
}
const std::vector<HGDIOBJ>& deleted_objects() { return deletions; }

void set_drawing_object_release(BOOL (*release)(HGDIOBJ object)) { release_drawing_object = release; }

bool is_live_font(HFONT font) {
    std::lock_guard lock(mutex);
    return live_fonts.count(font) != 0;
}

void set_font_creation_fails(bool fails) {
    std::lock_guard lock(mutex);
    creation_fails = fails;
}

void clear_font_records() {
    std::lock_guard lock(mutex);
    fonts_made.clear();
    font_places.clear();
    deletions.clear();
    creation_fails = false;
}

std::optional<icon_size> icon_info(HICON icon) {
    std::lock_guard lock(mutex);
    auto found = icons.find(icon);
    if (found == icons.end()) return std::nullopt;
    return found->second;
}

std::size_t live_icons() {
    std::lock_guard lock(mutex);
    return icons.size();
}

}  // namespace win32
