// The printed measurement report: its pages drawn onto a printer DC in the printer's device
// units (600 to the inch), and the print command's run from the print dialog to the report list.
#pragma once

#include "report/report_settings.h"

#include <windows.h>

#include <string>

namespace probing::report {

// What a print takes from the generation page: the settings, the captured picture (null when
// capture is off or nothing was captured) and the GUID text of the chosen result set (empty
// when there is none).
struct ReportInput {
    ReportSettings settings;
    HBITMAP picture = nullptr;
    std::wstring result_set;
};

// Draws every page after starting the first; the last page is left open. False after a page
// failure, which has been shown and after which the document was ended.
bool draw_report_pages(HDC dc, const ReportInput& input);

// Texts in the report font ("Segoe UI", bold, the size scaled by the dialog metrics): from
// their top-left corner, or ending at `right` by the DC's own measure.
void draw_report_text(HDC dc, const std::wstring& text, int x, int y, int size);
void draw_report_text_right_aligned(HDC dc, const std::wstring& text, int right, int y, int size);
// The add-in's "PNG" resource `id` fitted into the box (GDI+ units) at (x / 6, y / 6); nothing
// when it is missing or does not decode.
void draw_png_resource(HDC dc, int x, int y, int box_width, int box_height, int id);
// The four lines of width 2 around x 248 to `right`, y `top` to `bottom`.
void draw_table_frame(HDC dc, int top, int right, int bottom);
// The bar of a deviation against its band at (x, y): green within the band, the result colour
// beyond it; nothing when the band is empty or reversed or the position is no number.
void draw_deviation_bar(HDC dc, int x, int y, double deviation, double upper, double lower, int r, int g, int b);

// The print command after the settings were stored: the print dialog, the document, the pages
// and, for "Microsoft Print to PDF", the question and the report to add. True when a document
// was printed to its end; every failure has shown its box.
bool print_report(const ReportInput& input);
// The print button: stores the settings, prints, and shows the translated result in a box.
bool print_command(const ReportInput& input);

}  // namespace probing::report
