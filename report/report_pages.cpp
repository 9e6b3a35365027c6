#include "report/report_pages.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/module.h"
#include "app/translator.h"
#include "report/result_annotations.h"
#include "report/result_sets.h"
#include "report/tolerance_state.h"
#include "utility/icons.h"
#include "utility/json.h"
#include "utility/text.h"

#include <afxdlgs.h>
#include <gdiplus.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace probing::report {

namespace {

constexpr COLORREF report_green = RGB(0, 255, 0);
constexpr wchar_t pdf_printer[] = L"Microsoft Print to PDF";

HFONT report_font(int size)
{
    const int height = static_cast<int>(size * dialog_metrics().scale);
    return CreateFontW(height, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, FF_MODERN | FIXED_PITCH, L"Segoe UI");
}

// Runs `draw` with the object selected, then restores the one before and deletes it.
template <typename Draw>
void with_object(HDC dc, HGDIOBJ object, Draw draw)
{
    const HGDIOBJ old = SelectObject(dc, object);
    draw();
    if (old)
        SelectObject(dc, old);
    DeleteObject(object);
}

void draw_line(HDC dc, int width, int x1, int y1, int x2, int y2)
{
    with_object(dc, CreatePen(PS_SOLID, width, 0), [&] {
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
    });
}

void fill_rectangle(HDC dc, COLORREF colour, int left, int top, int right, int bottom)
{
    with_object(dc, CreateSolidBrush(colour), [&] { Rectangle(dc, left, top, right, bottom); });
}

// Fits the image into the box at (x, y), in GDI+ units.
void draw_fitted(HDC dc, Gdiplus::GpImage* image, int x, int y, int box_width, int box_height)
{
    UINT width = 0, height = 0;
    if (GdipGetImageWidth(image, &width) != Gdiplus::Ok || GdipGetImageHeight(image, &height) != Gdiplus::Ok
        || width == 0 || height == 0)
        return;
    const double factor = std::min(static_cast<double>(box_width) / width, static_cast<double>(box_height) / height);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok)
        return;
    GdipDrawImageRectI(graphics, image, x, y, static_cast<int>(width * factor), static_cast<int>(height * factor));
    GdipDeleteGraphics(graphics);
}

std::wstring set_text(const Json::Value& object, const char* key)
{
    return utility::to_wstring(utility::json_text(object, key), CP_UTF8);
}

// A colour component: a 32-bit integer (other numbers read as 0), its low 8 bits.
int colour_component(const Json::Value& colour, const char* key)
{
    const Json::Value& value = utility::json_member(colour, key);
    const double number = value.isNumeric() ? value.asDouble() : 0.0;
    if (!std::isfinite(number) || number < std::numeric_limits<std::int32_t>::min()
        || number >= 2147483648.0)
        return 0;
    return static_cast<int>(static_cast<std::int32_t>(number) & 0xFF);
}

// The larger of two deviations; NaN when either was not measured.
double larger_deviation(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::numeric_limits<double>::quiet_NaN();
    return std::fabs(x) > std::fabs(y) ? x : y;
}

// What the result's rule compares, the larger of its two values where it compares two; for an
// entry of no rule its "deviation", else the larger of its two deviations where that is 0.
double row_deviation(const Json::Value& entry)
{
    const Json::Value& geo = utility::json_member(utility::json_member(entry, "attributes"), "geo");
    const int kind = utility::json_int(geo, "type"), strategy = utility::json_int(geo, "strategy");
    if (measurement_results::rule_for(kind, strategy, 0)) {
        const ProbingApplication* app = probing_app();
        const auto compared =
            measurement_results::compared_of(entry, kind, strategy, !app || app->settings.use_deviation_data_format);
        return compared.y ? larger_deviation(compared.x, *compared.y) : compared.x;
    }
    const double deviation = measurement_results::measured_real(entry, "deviation");
    if (deviation != 0.0)
        return deviation;
    return larger_deviation(measurement_results::measured_real(entry, "deviation_x"),
                            measurement_results::measured_real(entry, "deviation_y"));
}

struct table_columns {
    int unit;
    int x(int units, int offset = 140) const { return units * unit + offset; }
};

void draw_heading(HDC dc, const table_columns& c, int y)
{
    draw_report_text_right_aligned(dc, L"Op", c.x(1), y, 60);
    draw_report_text(dc, L"Name", c.x(2), y, 60);
    draw_report_text_right_aligned(dc, L"Nominal Value", c.x(7), y, 60);
    draw_report_text_right_aligned(dc, L"Measured Value", c.x(9), y, 60);
    draw_report_text_right_aligned(dc, L"-Tol", c.x(10), y, 60);
    draw_report_text_right_aligned(dc, L"+Tol", c.x(11), y, 60);
    draw_report_text_right_aligned(dc, L"Deviation", c.x(12, 262), y, 60);
    draw_report_text_right_aligned(dc, L"-|+", c.x(14), y, 60);
}

void draw_row(HDC dc, const table_columns& c, const Json::Value& entry, int y)
{
    const Json::Value& attributes = utility::json_member(entry, "attributes");
    const Json::Value& colour = utility::json_member(attributes, "color");
    const int r = colour_component(colour, "r"), g = colour_component(colour, "g"), b = colour_component(colour, "b");
    const double upper = utility::json_real(entry, "upper_tolerance"), lower = utility::json_real(entry, "lower_tolerance");
    const double deviation = row_deviation(entry);
    draw_report_text_right_aligned(dc, set_text(attributes, "op_number_string"), c.x(1), y, 50);
    const int icon = utility::json_int(utility::json_member(attributes, "geo"), "icon");
    if (icon >= 1 && icon <= 65535)
        draw_png_resource(dc, c.x(1, 240), y + 10, 16, 16, icon);
    draw_report_text(dc, set_text(attributes, "name"), c.x(2), y, 50);
    draw_report_text_right_aligned(dc, set_text(attributes, "coordinate"), c.x(7), y, 50);
    draw_report_text_right_aligned(dc, set_text(attributes, "measured"), c.x(9), y, 50);
    draw_report_text_right_aligned(dc, measurement_results::fixed_text(lower, 4), c.x(10), y, 50);
    draw_report_text_right_aligned(dc, measurement_results::fixed_text(upper, 4), c.x(11), y, 50);
    draw_report_text_right_aligned(dc, measurement_results::fixed_text(deviation, 4), c.x(12), y, 50);
    with_object(dc, CreateSolidBrush(RGB(r, g, b)), [&] { Ellipse(dc, c.x(12, 190), y, c.x(12, 260), y + 70); });
    draw_deviation_bar(dc, c.x(14, 80), y, deviation, upper, lower, r, g, b);
}

// The row lines above each of the `rows` rows and the frame of the table at `top`.
void close_page(HDC dc, int width, int top, int rows)
{
    for (int i = 0; i < rows; ++i)
        draw_line(dc, 2, 250, top + 182 + 162 * i, width - 250, top + 182 + 162 * i);
    draw_table_frame(dc, top - 2, width - 248, rows == 0 ? top : top + 182 + 162 * rows);
}

// A page failure: its untranslated box, then the document ended.
bool page_failed(HDC dc, const wchar_t* text)
{
    AfxMessageBox(text, MB_OK);
    EndDoc(dc);
    return false;
}

// Ends the page and starts the next; false after a failure, which has been shown.
bool report_next_page(HDC dc)
{
    if (EndPage(dc) <= 0)
        return page_failed(dc, L"Failed to end page.");
    if (StartPage(dc) <= 0)
        return page_failed(dc, L"Failed to start page.");
    return true;
}

// Where a continued page's output lines and table begin.
constexpr int report_page_top = 250;

}  // namespace

void draw_report_text(HDC dc, const std::wstring& text, int x, int y, int size)
{
    with_object(dc, report_font(size), [&] { TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size())); });
}

void draw_report_text_right_aligned(HDC dc, const std::wstring& text, int right, int y, int size)
{
    with_object(dc, report_font(size), [&] {
        SIZE extent{0, 0};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        TextOutW(dc, right - extent.cx, y, text.c_str(), static_cast<int>(text.size()));
    });
}

void draw_png_resource(HDC dc, int x, int y, int box_width, int box_height, int id)
{
    utility::with_png_resource(module_handle(), MAKEINTRESOURCEW(id), [&](Gdiplus::GpBitmap* image) {
        draw_fitted(dc, image, x / 6, y / 6, box_width, box_height);
        return true;
    });
}

void draw_table_frame(HDC dc, int top, int right, int bottom)
{
    draw_line(dc, 2, 248, top, right, top);
    draw_line(dc, 2, right, top, right, bottom);
    draw_line(dc, 2, right, bottom, 248, bottom);
    draw_line(dc, 2, 248, bottom, 248, top);
}

void draw_deviation_bar(HDC dc, int x, int y, double deviation, double upper, double lower, int r, int g, int b)
{
    if (std::fabs(upper) < 1e-9 && std::fabs(lower) < 1e-9)
        return;
    const double mid = (upper + lower) / 2, half = (upper - lower) / 2;
    // An empty or reversed band would divide by zero or draw on the wrong side.
    if (!(half > 1e-9))
        return;
    const double position = -(deviation - mid) * 100 / half;
    if (!std::isfinite(position))
        return;
    const double p = std::clamp(position, -200.0, 200.0);
    const double a = std::fabs(p);
    const int m = static_cast<int>(a), e = a > 100 ? static_cast<int>(a - 100) : 0;
    const COLORREF colour = RGB(r, g, b);
    if (p < 0) {
        fill_rectangle(dc, report_green, x + 2, y, x + 2 + m, y + 70);
        if (a > 100)
            fill_rectangle(dc, colour, x + m - e + 2, y, x + m + 2, y + 70);
    } else {
        fill_rectangle(dc, report_green, x - 2 - m, y, x - 2, y + 70);
        if (a > 100)
            fill_rectangle(dc, colour, x - 2 - m, y, x - 2 - m + e, y + 70);
    }
    draw_line(dc, 4, x - 2, y, x - 2, y + 70);
}

bool draw_report_pages(HDC dc, const ReportInput& input)
{
    if (StartPage(dc) <= 0)
        return page_failed(dc, L"Failed to start page.");
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES), bottom = height - 500;
    const ReportSettings& settings = input.settings;

    if (!settings.logo.empty()) {
        Gdiplus::GpBitmap* logo = nullptr;
        if (GdipCreateBitmapFromFile(settings.logo.c_str(), &logo) == Gdiplus::Ok) {
            draw_fitted(dc, logo, 41, 41, 220, 110);
            GdipDisposeImage(logo);
        }
    } else {
        draw_png_resource(dc, 250, 450, 200, 100, 5035);
    }
    bool with_picture = false;
    if (input.picture) {
        Gdiplus::GpBitmap* picture = nullptr;
        if (GdipCreateBitmapFromHBITMAP(input.picture, nullptr, &picture) == Gdiplus::Ok) {
            draw_fitted(dc, picture, 41, 166, 400, 300);
            GdipDisposeImage(picture);
            with_picture = true;
        }
    }

    draw_report_text(dc, settings.header, 1800, 600, 120);
    draw_line(dc, 10, 250, 950, width - 250, 950);
    // The counts stand on the first page, whatever follows.
    Json::Value set;
    if (!input.result_set.empty())
        measurement_results::read_result_set(input.result_set, set);
    const Json::Value& data = utility::json_member(set, "data");
    const bool has_entries = data.isArray() || data.isObject();
    const int count = has_entries ? static_cast<int>(data.size()) : 0;
    int out_of_tolerance = 0;
    if (has_entries)
        for (const Json::Value& entry : data)
            if (!utility::json_bool(utility::json_member(entry, "attributes"), "with_in_tolerance"))
                ++out_of_tolerance;
    const int count_y = with_picture ? 1060 : 1300, count_x = with_picture ? 4150 : 4250;
    draw_report_text(dc, translate(L"No. measured values"), 2950, count_y, 70);
    draw_report_text(dc, std::to_wstring(count), count_x, count_y, 70);
    draw_report_text(dc, translate(L"No. values out of tolerance"), 2950, count_y + 120, 70);
    draw_report_text(dc, std::to_wstring(out_of_tolerance), count_x, count_y + 120, 70);

    const int title_x = with_picture ? 2950 : 250, value_x = with_picture ? 4150 : 1550;
    // Output lines that pass the bottom limit go on at the top of the next page.
    int line_y = 1300;
    bool first_page = true;
    for (const ReportOutput& output : settings.outputs) {
        if (line_y > bottom) {
            if (!report_next_page(dc))
                return false;
            line_y = report_page_top;
            first_page = false;
        }
        draw_report_text(dc, output.title, title_x, line_y, 70);
        draw_report_text(dc, output.value, value_x, line_y, 70);
        line_y += 120;
    }

    // The table 400 below the next output line's place (1700 after n lines on the first page),
    // on the next page when its first row would pass the bottom limit.
    int top = line_y + 400;
    if (with_picture && first_page)
        top = std::max(top, 2800);
    if (top + 30 + 182 > bottom) {
        if (!report_next_page(dc))
            return false;
        top = report_page_top;
    }
    const table_columns columns{(width - 250) / 15};
    int heading_y = top + 30;
    draw_heading(dc, columns, heading_y);
    // A row past the bottom limit closes its page; the next page starts only for a row that
    // follows.
    int rows = 0;
    if (has_entries)
        for (const Json::Value& entry : data) {
            if (rows > 0 && heading_y + 182 + 162 * (rows - 1) > bottom) {
                close_page(dc, width, top, rows);
                if (!report_next_page(dc))
                    return false;
                top = report_page_top;
                heading_y = top + 30;
                rows = 0;
                draw_heading(dc, columns, heading_y);
            }
            draw_row(dc, columns, entry, heading_y + 182 + 162 * rows);
            ++rows;
        }
    close_page(dc, width, top, rows);
    return true;
}

bool print_report(const ReportInput& input)
{
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION);
    if (dialog.DoModal() != IDOK)
        return false;
    const HDC printer = dialog.GetPrinterDC();
    CDC dc;
    if (!printer || !dc.Attach(printer)) {
        if (printer)
            DeleteDC(printer);
        AfxMessageBox(translate(L"Failed to attach to printer DC.").c_str(), MB_OK);
        return false;
    }
    // The DC the dialog gave is deleted whatever happens below.
    const auto release = [&dc] { DeleteDC(dc.Detach()); };
    const DOCINFOW document{sizeof(DOCINFOW), input.settings.header.c_str(), nullptr, nullptr, 0};
    if (StartDocW(dc, &document) <= 0) {
        AfxMessageBox(translate(L"Failed to start document.").c_str(), MB_OK);
        release();
        return false;
    }
    if (!draw_report_pages(dc, input)) {
        release();
        return false;
    }
    // A document that did not end is no printed report.
    if (EndPage(dc) <= 0) {
        page_failed(dc, L"Failed to end page.");
        release();
        return false;
    }
    const bool ended = EndDoc(dc) > 0;
    release();
    if (!ended)
        return false;
    if (dialog.GetDeviceName() == pdf_printer
        && show_message_box(translate(L"Load report"), translate(L"Do you want to load the created report?"),
                            MB_OKCANCEL | MB_ICONQUESTION, false)
               == IDOK) {
        CFileDialog open(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"PDF Files (*.pdf)|*.pdf||");
        if (open.DoModal() == IDOK)
            append_report(open.GetPathName());
    }
    return true;
}

bool print_command(const ReportInput& input)
{
    store_report_settings(input.settings);
    const bool printed = print_report(input);
    AfxMessageBox(translate(printed ? L"Printed successfully or saved to PDF." : L"Failed to print or save to PDF.")
                      .c_str(),
                  MB_OK);
    return printed;
}

}  // namespace probing::report
