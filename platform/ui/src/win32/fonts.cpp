// The faces the window layer offers and their measure: one cairo face per named face, shared by
// the DCs' text calls and the pictures.
#include "internal.h"

#include <win32_gdi_standin.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace {

// A face the windows name: what draws it and the named face's ascent and descent per em.
struct offered_face {
    const wchar_t* name;
    double ascent, descent;
};

constexpr const char* drawn_family = "Liberation Sans";

// Windows' own faces, with the ascent and descent of their font files (units per em 2048).
// Any other face is drawn with the drawn family's own ascent and descent.
constexpr offered_face offered[] = {
    {L"Segoe UI", 2210 / 2048.0, 514 / 2048.0},
    {L"Segoe UI Semilight", 2210 / 2048.0, 514 / 2048.0},
    {L"Tahoma", 2049 / 2048.0, 423 / 2048.0},
    {L"MS Shell Dlg", 2049 / 2048.0, 423 / 2048.0},
    {L"MS Shell Dlg 2", 2049 / 2048.0, 423 / 2048.0},
    {L"Arial", 1854 / 2048.0, 434 / 2048.0},
};
constexpr offered_face drawn_own{L"", 1854 / 2048.0, 434 / 2048.0};

const offered_face& offered_of(const std::wstring& face) {
    const auto found = std::find_if(std::begin(offered), std::end(offered), [&](const offered_face& f) {
        return std::equal(face.begin(), face.end(), f.name, f.name + std::wcslen(f.name),
                          [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
    });
    return found == std::end(offered) ? drawn_own : *found;
}

cairo_surface_t* measuring_surface = nullptr;
cairo_t* measuring_cr = nullptr;

// Cairo and fontconfig keep their faces and configuration for the process: given back at exit,
// so that a process that drew text leaves nothing for the leak check to look up.
void release_fonts() {
    if (measuring_cr) {
        cairo_destroy(measuring_cr);
        cairo_surface_destroy(measuring_surface);
    }
    cairo_debug_reset_static_data();
    FcFini();
}

cairo_t* measuring_context() {
    if (!measuring_cr) {
        ui::detail::release_fonts_at_exit();
        measuring_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        measuring_cr = cairo_create(measuring_surface);
    }
    return measuring_cr;
}

}  // namespace

namespace ui::detail {

void release_fonts_at_exit() {
    static const bool registered = std::atexit(release_fonts) == 0;
    (void)registered;
}

}  // namespace ui::detail

namespace ui {

drawn_font drawn_font_of(const std::wstring& face, int height, int weight) {
    const offered_face& named = offered_of(face);
    const double cell = named.ascent + named.descent;
    // A negative height is the character height (the em), a positive one the cell height; 0
    // asks for the default of 12 pixels.
    const double size = height < 0 ? -height : height > 0 ? height / cell : 12;
    drawn_font font{drawn_family, size, weight >= 600, 0, 0};
    font.height = height > 0 ? height : static_cast<int>(std::lround(size * cell));
    font.ascent = static_cast<int>(std::lround(size * named.ascent));
    return font;
}

drawn_font system_font() { return {drawn_family, 13, true, 16, 13}; }

drawn_font menu_font() { return drawn_font_of(L"Segoe UI", -12, FW_NORMAL); }

drawn_font drawn_font_of(HFONT font) {
    if (const auto made = win32::font_call_of(font)) return drawn_font_of(made->face, made->height, made->weight);
    return system_font();
}

int text_width(const drawn_font& font, const std::wstring& line) {
    if (line.empty()) return 0;
    cairo_t* cr = measuring_context();
    cairo_select_font_face(cr, font.face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, detail::utf8_of(line).c_str(), &extents);
    return static_cast<int>(std::ceil(extents.x_advance - 1e-9));
}

int average_letter_width(const drawn_font& font) {
    return (text_width(font, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
}

std::vector<std::wstring> text_lines(const std::wstring& text, bool single) {
    std::vector<std::wstring> lines(1);
    for (wchar_t c : text) {
        if (c == L'\r') continue;
        if (c == L'\n' && !single) lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

}  // namespace ui
