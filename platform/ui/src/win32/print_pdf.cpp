// The PDF printer's files: the recorded pages replayed onto a cairo PDF surface. Fonts are
// found through fontconfig ("Segoe UI" is not there: DejaVu Sans, bold from weight 600); a
// font's height is its cell height, ascent plus descent, as in GDI. Images are drawn with their
// pixels, or as a grey box where they have none.
#include "internal.h"

#include <torvane/whole_file.h>
#include <win32_gdi_standin.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Selects the font of `font` at its cell height in device units; answers its ascent.
double select_font(cairo_t* cr, HFONT font) {
    ui::detail::release_fonts_at_exit();
    int height = 16, weight = FW_NORMAL;
    if (const auto made = win32::font_call_of(font)) {
        height = std::abs(made->height) > 0 ? std::abs(made->height) : 16;
        weight = made->weight;
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, height);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    const double cell = extents.ascent + extents.descent;
    if (cell > 0) cairo_set_font_size(cr, height * height / cell);
    cairo_font_extents(cr, &extents);
    return extents.ascent;
}

void set_colour(cairo_t* cr, COLORREF colour) {
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
}

void stroke_with_pen(cairo_t* cr, const ui::draw_call& call) {
    set_colour(cr, call.pen);
    cairo_set_line_width(cr, std::max(1, call.width));
    cairo_stroke(cr);
}

void replay_page(cairo_t* cr, const std::vector<ui::draw_call>& calls, int dpi) {
    for (const ui::draw_call& call : calls) {
        const RECT& r = call.rect;
        if (call.op == "LineTo") {
            cairo_move_to(cr, r.left, r.top);
            cairo_line_to(cr, r.right, r.bottom);
            stroke_with_pen(cr, call);
        } else if (call.op == "Rectangle" || call.op == "Ellipse") {
            const double w = r.right - r.left, h = r.bottom - r.top;
            cairo_new_path(cr);  // no line from the end of a text before
            cairo_save(cr);
            if (call.op == "Rectangle") {
                cairo_rectangle(cr, r.left, r.top, w, h);
            } else if (w > 0 && h > 0) {
                cairo_translate(cr, r.left + w / 2, r.top + h / 2);
                cairo_scale(cr, w / 2, h / 2);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            }
            cairo_restore(cr);
            if (call.object) {
                set_colour(cr, call.colour);
                cairo_fill_preserve(cr);
            }
            stroke_with_pen(cr, call);
        } else if (call.op == "TextOutW") {
            const double ascent = select_font(cr, static_cast<HFONT>(call.object));
            set_colour(cr, call.colour);
            cairo_move_to(cr, r.left, r.top + ascent);
            cairo_show_text(cr, ui::detail::utf8_of(call.text).c_str());
        } else if (call.op == "GdipDrawImageRectI") {
            // GDI+ units on a printer are hundredths of an inch.
            const double unit = dpi / 100.0;
            const int image_width = static_cast<int>(call.flags >> 16), image_height = static_cast<int>(call.flags & 0xFFFF);
            cairo_save(cr);
            cairo_rectangle(cr, r.left * unit, r.top * unit, (r.right - r.left) * unit, (r.bottom - r.top) * unit);
            cairo_clip(cr);
            cairo_surface_t* image = nullptr;
            if (call.pixels && image_width > 0 && image_height > 0 &&
                call.pixels->size() == static_cast<std::size_t>(image_width) * image_height) {
                image = cairo_image_surface_create_for_data(
                    reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(call.pixels->data())), CAIRO_FORMAT_ARGB32,
                    image_width, image_height, image_width * 4);
                cairo_translate(cr, r.left * unit, r.top * unit);
                cairo_scale(cr, (r.right - r.left) * unit / image_width, (r.bottom - r.top) * unit / image_height);
                cairo_set_source_surface(cr, image, 0, 0);
            } else {
                cairo_set_source_rgb(cr, 171 / 255.0, 171 / 255.0, 171 / 255.0);
            }
            cairo_paint(cr);
            cairo_restore(cr);
            if (image) cairo_surface_destroy(image);
        }
    }
}

}  // namespace

namespace ui::detail {

std::string utf8_of(const std::wstring& text) {
    std::string bytes(text.size() * 4 + 1, '\0');
    bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                              bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                              nullptr)));
    return bytes;
}

// The document is drawn into memory and written whole (torvane/whole_file.h): a write that
// fails keeps the old file, and a link in the file's place is replaced, not written through.
bool write_pdf(const print_job& job, const printer& printer) {
    const double points = 72.0 / printer.dpi;
    std::string path = ui::detail::utf8_of(job.output);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string bytes;
    const cairo_write_func_t append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(append, &bytes, printer.width * points, printer.height * points);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, ui::detail::utf8_of(job.document).c_str());
    cairo_t* cr = cairo_create(surface);
    for (const auto& page : job.pages) {
        cairo_save(cr);
        cairo_scale(cr, points, points);
        replay_page(cr, page, printer.dpi);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // The user's printed report: forced to the disk like every file kept for the user.
    return drawn && host::write_whole_file(std::filesystem::path(path), bytes, host::disk_sync::forced).failure == 0;
}

SIZE printer_text_extent(HFONT font, const std::wstring& text) {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    select_font(cr, font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, ui::detail::utf8_of(text).c_str(), &extents);
    cairo_font_extents_t font_extents;
    cairo_font_extents(cr, &font_extents);
    cairo_destroy(cr);
    return {static_cast<LONG>(std::lround(extents.x_advance)),
            static_cast<LONG>(std::lround(font_extents.ascent + font_extents.descent))};
}

}  // namespace ui::detail
