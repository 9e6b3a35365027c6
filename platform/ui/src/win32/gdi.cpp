// Recording DCs, brushes, pens and bitmaps, and text measured in the DC's font.
#include "internal.h"

#include <gdiplus.h>
#include <win32_gdi_standin.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// One record serves brushes, pens and bitmaps. colour matters for brushes and pens, width is a
// pen's line width or a bitmap's width, and height is filled for bitmaps. Fonts are not kept here;
// SelectObject recognises them through win32::is_live_font.
struct gdi_object {
    enum kind_t { brush, pen, bitmap } kind;
    COLORREF colour;
    int width, height;
};

// Everything known about one open DC: the calls recorded so far and the state later calls read.
// The object slots start out null rather than holding stock objects, text starts black on a white
// background, and position is the point LineTo draws from.
struct dc_record {
    HWND owner;
    std::vector<ui::draw_call> list;
    HGDIOBJ font = nullptr, brush = nullptr, pen = nullptr, bitmap = nullptr;
    COLORREF text = 0, background = 0xFFFFFF;
    int mode = OPAQUE;
    POINT position{0, 0};
};

// Stock objects and system colour brushes stay for the whole run; the rest goes with a reset.
std::map<std::uintptr_t, gdi_object>& permanent() {
    static std::map<std::uintptr_t, gdi_object> objects;
    return objects;
}
// Objects that reset_gdi drops and release_object may erase. Both maps are keyed by the numeric
// value of the handle.
std::map<std::uintptr_t, gdi_object> objects;
std::map<std::uintptr_t, dc_record> dcs;

// The handle is a fresh number from new_handle, not an address, so it must be looked up through
// object_of and never dereferenced. With forever set, the object goes where neither release_object
// nor reset_gdi reaches it.
HGDIOBJ make_object(gdi_object object, bool forever = false) {
    const auto handle = ui::detail::new_handle();
    (forever ? permanent() : objects)[handle] = object;
    return reinterpret_cast<HGDIOBJ>(handle);
}

// DeleteObject of a brush, pen or bitmap made here (stock objects stay).
BOOL release_object(HGDIOBJ handle) { return objects.erase(reinterpret_cast<std::uintptr_t>(handle)) ? TRUE : FALSE; }
// The comma expression registers release_object while static objects are initialised; the bool
// exists just to give that call a place to run.
[[maybe_unused]] const bool release_installed = (win32::set_drawing_object_release(&release_object), true);

// Returns null for null, deleted or unknown handles and for fonts, so callers must test the
// result. The pointer goes into a map node: it survives other insertions but not the erasing of
// this object.
const gdi_object* object_of(HGDIOBJ handle) {
    const auto key = reinterpret_cast<std::uintptr_t>(handle);
    if (auto found = objects.find(key); found != objects.end()) return &found->second;
    if (auto found = permanent().find(key); found != permanent().end()) return &found->second;
    return nullptr;
}

// Null stands for a DC that was never made or is already closed, which is how the drawing
// functions detect a bad handle. The pointer stays good while other DCs come and go, until this
// one is erased.
dc_record* dc_of(HDC dc) {
    auto found = dcs.find(reinterpret_cast<std::uintptr_t>(dc));
    return found == dcs.end() ? nullptr : &found->second;
}

// Win32 lets a caller pass a system colour index plus one in place of a brush handle. A value of 6
// is therefore read as GetSysColor(5), without any object lookup. A null or unknown brush yields
// 0.
COLORREF brush_colour(HBRUSH brush) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value >= 1 && value <= 31) return GetSysColor(static_cast<int>(value - 1));
    const gdi_object* object = object_of(brush);
    return object ? object->colour : 0;
}

// Appends a blank entry and hands it back for the caller to fill in. The reference is good until
// the next entry is added to the same list, because the vector may then reallocate.
ui::draw_call& record(dc_record& dc, const char* op) {
    dc.list.push_back({});
    dc.list.back().op = op;
    return dc.list.back();
}

// A call that records the selected pen's colour and width (black of width 0 for none).
ui::draw_call& record_with_pen(dc_record& dc, const char* op) {
    ui::draw_call& call = record(dc, op);
    if (const gdi_object* pen = object_of(dc.pen)) {
        call.pen = pen->colour;
        call.width = pen->width;
    }
    return call;
}

// A negative count means the text ends at its terminator. Otherwise exactly count characters are
// copied with no search for a terminator, so L"abcdef" with 3 gives "abc" and the caller must
// supply at least that many. Null gives an empty string.
std::wstring text_of(LPCWSTR text, int count) {
    if (!text) return {};
    return count < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(count));
}

ui::drawn_font font_of_dc(HDC dc) {
    const dc_record* record = dc_of(dc);
    return ui::drawn_font_of(record ? static_cast<HFONT>(record->font) : nullptr);
}

}  // namespace

namespace ui::detail {

// A null owner is allowed and is what memory DCs have. The remaining fields take their defaults
// from dc_record.
HDC make_dc(HWND owner) {
    const auto handle = new_handle();
    dcs[handle] = dc_record{owner, {}};
    return reinterpret_cast<HDC>(handle);
}

// Null can mean either an unknown DC or one into which no font has been selected.
HFONT selected_font(HDC dc) {
    const dc_record* record = dc_of(dc);
    return record ? static_cast<HFONT>(record->font) : nullptr;
}

// Empties the list but leaves the DC open with its selected objects, colours and position, so
// later calls start a new list under the same state.
std::vector<ui::draw_call> take_list(HDC dc) {
    dc_record* record = dc_of(dc);
    return record ? std::exchange(record->list, {}) : std::vector<ui::draw_call>{};
}

// The list is moved out before the erase, which destroys the record holding it. Callers that want
// the recorded calls must keep the return value, as nothing else holds them afterwards.
std::vector<ui::draw_call> close_dc(HDC dc) {
    dc_record* record = dc_of(dc);
    if (!record) return {};
    auto list = std::move(record->list);
    dcs.erase(reinterpret_cast<std::uintptr_t>(dc));
    return list;
}

void mark_class_paint(HWND handle) {
    if (window* w = find(handle)) extras_of(*w).class_paint = true;
}

// A window that answers WM_GETFONT with zero leaves the DC's font as it was. Otherwise the
// selection goes through SelectObject and so shows up as an entry in the DC's list.
void select_window_font(HWND handle, HDC dc) {
    if (const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(handle, WM_GETFONT, 0, 0))) SelectObject(dc, font);
}

ui::drawn_font font_of_window(HWND handle) {
    return ui::drawn_font_of(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)));
}

// Strips mnemonic marks: a single & disappears, && becomes one &, and a trailing & is dropped.
// underline receives the index in the shown text of the first marked character, or -1. "Save &As"
// gives "Save As" with 5; in "&File && E&xit" the result is "File & Exit" with 0, since later
// marks are removed without moving the index.
std::wstring shown_text(const std::wstring& text, int* underline) {
    std::wstring shown;
    if (underline) *underline = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&') {
            shown += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == L'&') {
            shown += L'&';
            ++i;
        } else if (i + 1 < text.size() && underline && *underline < 0) {
            *underline = static_cast<int>(shown.size());
        }
    }
    return shown;
}

// Handles given out earlier for these objects and DCs stop resolving after this. The permanent map
// is left alone because GetStockObject and GetSysColorBrush keep its handles in static caches.
void reset_gdi() {
    objects.clear();
    dcs.clear();
}

}  // namespace ui::detail

// Each supported index is created on first request and cached, so repeated calls return the same
// handle and callers may compare handles.
HGDIOBJ GetStockObject(int object) {
    static std::map<int, HGDIOBJ> stock;
    if (auto found = stock.find(object); found != stock.end()) return found->second;
    // Indexed directly by the stock constant, so the order must follow WHITE_BRUSH (0) to
    // NULL_BRUSH (5); GRAY_BRUSH, which is 2, picks 0x808080.
    static const COLORREF brushes[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000, 0};
    HGDIOBJ handle = nullptr;
    if (object >= WHITE_BRUSH && object <= NULL_BRUSH)
        handle = make_object({gdi_object::brush, brushes[object], 0, 0}, true);
    else if (object >= WHITE_PEN && object <= NULL_PEN)
        handle = make_object({gdi_object::pen, object == WHITE_PEN ? 0xFFFFFFu : 0u, 0, 0}, true);
    else if (object == DEFAULT_GUI_FONT)
        handle = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Segoe UI");
    // An unsupported index leaves handle null and is not cached, so it returns null every time.
    if (handle) stock[object] = handle;
    return handle;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return static_cast<HBRUSH>(make_object({gdi_object::brush, colour, 0, 0}));
}

// The pen style is ignored; width and colour are what record_with_pen later copies into a call.
HPEN CreatePen(int, int width, COLORREF colour) {
    return static_cast<HPEN>(make_object({gdi_object::pen, colour, width, 0}));
}

// The brush is permanent and cached per index, with its colour read once, on the first request.
// Being outside the objects map, it is not erased by release_object.
HBRUSH GetSysColorBrush(int index) {
    static std::map<int, HBRUSH> brushes;
    if (auto found = brushes.find(index); found != brushes.end()) return found->second;
    return brushes[index] = static_cast<HBRUSH>(make_object({gdi_object::brush, GetSysColor(index), 0, 0}, true));
}

// The object's kind decides which slot it replaces, and the handle formerly in that slot is
// returned. Since slots begin empty, the first selection of each kind returns null, the same value
// as a failure. Passing null changes nothing, and a rejected object leaves no entry in the list.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    dc_record* record = dc_of(dc);
    if (!record || !object) return nullptr;
    HGDIOBJ* slot = nullptr;
    if (const gdi_object* known = object_of(object)) {
        slot = known->kind == gdi_object::brush ? &record->brush
               : known->kind == gdi_object::pen ? &record->pen
                                                : &record->bitmap;
    } else if (win32::is_live_font(static_cast<HFONT>(object))) {
        slot = &record->font;
    } else {
        return nullptr;
    }
    // The old handle has to be read before the slot is overwritten.
    const HGDIOBJ old = *slot;
    *slot = object;
    ::record(*record, "SelectObject").object = object;
    return old;
}

// A null handle stands for the desktop window, while a handle to a window that no longer exists
// fails. Each call makes a separate DC with default state, to be closed through ReleaseDC.
HDC GetDC(HWND handle) {
    if (handle && !IsWindow(handle)) return nullptr;
    return ui::detail::make_dc(handle ? handle : GetDesktopWindow());
}

// The window argument is not checked. The recorded calls are discarded with the DC, so read them
// with display_list or take_list beforehand.
int ReleaseDC(HWND, HDC dc) { return dc_of(dc) ? (ui::detail::close_dc(dc), 1) : 0; }

// The driver name must match "DISPLAY" exactly, including case; any other name, or null, yields no
// DC.
HDC CreateDCW(LPCWSTR driver, LPCWSTR, LPCWSTR, const void*) {
    return driver && std::wstring(driver) == L"DISPLAY" ? ui::detail::make_dc(GetDesktopWindow()) : nullptr;
}

// The DC given as a model is not consulted. The new one has no owner, so WindowFromDC returns null
// for it.
HDC CreateCompatibleDC(HDC) { return ui::detail::make_dc(nullptr); }

BOOL DeleteDC(HDC dc) { return dc_of(dc) ? (ui::detail::close_dc(dc), TRUE) : FALSE; }

HWND WindowFromDC(HDC dc) {
    const dc_record* record = dc_of(dc);
    return record ? record->owner : nullptr;
}

// A printer DC answers resolution and page size itself. Any other index falls through to the
// general switch, so BITSPIXEL is 32 for printers too.
int GetDeviceCaps(HDC dc, int index) {
    if (const ui::printer* printer = ui::detail::printer_of(dc)) {
        switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY: return printer->dpi;
        case HORZRES: return printer->width;
        case VERTRES: return printer->height;
        default: break;
        }
    }
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return ui::dpi();
    case HORZRES: return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL: return 32;
    default: return 0;
    }
}

// Only the size is stored; there is no pixel memory. Zero dimensions are accepted, negative ones
// are not.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width < 0 || height < 0) return nullptr;
    return static_cast<HBITMAP>(make_object({gdi_object::bitmap, 0, width, height}));
}

// Follows the Win32 size protocol: a null buffer asks for the number of bytes needed, and a buffer
// that is too small gets 0 and is not written. Brushes and bitmaps are described; pens and unknown
// handles give 0.
int GetObjectW(HANDLE handle, int size, LPVOID buffer) {
    const gdi_object* object = object_of(handle);
    if (object && object->kind == gdi_object::brush) {
        if (!buffer) return sizeof(LOGBRUSH);
        if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
        *static_cast<LOGBRUSH*>(buffer) = LOGBRUSH{BS_SOLID, object->colour, 0};
        return sizeof(LOGBRUSH);
    }
    // Bitmaps are reported as 32 bits per pixel, so the row length is width times 4: a bitmap 10
    // wide has 40 bytes per row.
    if (!object || object->kind != gdi_object::bitmap) return 0;
    if (!buffer) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    *static_cast<BITMAP*>(buffer) = BITMAP{0, object->width, object->height, object->width * 4, 1, 32, nullptr};
    return sizeof(BITMAP);
}

// The colour is kept in the DC for later text calls as well as being logged. 0xFFFFFFFF signals a
// bad DC, since 0 would be a valid former colour, black.
COLORREF SetTextColor(HDC dc, COLORREF colour) {
    dc_record* record = dc_of(dc);
    if (!record) return 0xFFFFFFFF;
    const COLORREF old = record->text;
    record->text = colour;
    ::record(*record, "SetTextColor").colour = colour;
    return old;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    dc_record* record = dc_of(dc);
    if (!record) return 0xFFFFFFFF;
    const COLORREF old = record->background;
    record->background = colour;
    ::record(*record, "SetBkColor").colour = colour;
    return old;
}

// Returns the former mode, which is OPAQUE on a new DC; 0 is left to mean failure.
int SetBkMode(HDC dc, int mode) {
    dc_record* record = dc_of(dc);
    if (!record) return 0;
    const int old = record->mode;
    record->mode = mode;
    ::record(*record, "SetBkMode").flags = static_cast<UINT>(mode);
    return old;
}

COLORREF GetTextColor(HDC dc) {
    const dc_record* record = dc_of(dc);
    return record ? record->text : 0;
}

COLORREF GetBkColor(HDC dc) {
    const dc_record* record = dc_of(dc);
    return record ? record->background : 0;
}

// Uses the brush passed in, not the one selected in the DC. Its colour is resolved now, so the
// entry still tells the colour after the brush has been deleted.
int FillRect(HDC dc, LPCRECT rect, HBRUSH brush) {
    dc_record* record = dc_of(dc);
    if (!record || !rect) return 0;
    // The leading :: is needed because the local variable record hides the function of that name.
    auto& call = ::record(*record, "FillRect");
    call.rect = *rect;
    call.colour = brush_colour(brush);
    call.object = brush;
    return 1;
}

int FrameRect(HDC dc, LPCRECT rect, HBRUSH brush) {
    dc_record* record = dc_of(dc);
    if (!record || !rect) return 0;
    auto& call = ::record(*record, "FrameRect");
    call.rect = *rect;
    call.colour = brush_colour(brush);
    call.object = brush;
    return 1;
}

// Changes the position without adding an entry; the move becomes visible in the start point of the
// next LineTo.
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    dc_record* record = dc_of(dc);
    if (!record) return FALSE;
    if (previous) *previous = record->position;
    record->position = {x, y};
    return TRUE;
}

// The entry's rect holds start and end points, not a normalised rectangle. After a move to
// (10,10), lines to (50,10) and (50,40) record {10,10,50,10} and {50,10,50,40}, as each end
// becomes the next start.
BOOL LineTo(HDC dc, int x, int y) {
    dc_record* record = dc_of(dc);
    if (!record) return FALSE;
    ::record_with_pen(*record, "LineTo").rect = {record->position.x, record->position.y, x, y};
    record->position = {x, y};
    return TRUE;
}

// The outline comes from the selected pen and the fill from the selected brush. With no brush
// selected, the entry has colour 0 and a null object.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    dc_record* record = dc_of(dc);
    if (!record) return FALSE;
    auto& call = ::record_with_pen(*record, "Rectangle");
    call.rect = {left, top, right, bottom};
    call.colour = brush_colour(static_cast<HBRUSH>(record->brush));
    call.object = record->brush;
    return TRUE;
}

// Lets Rectangle do the recording and then renames the entry. This depends on Rectangle appending
// its entry last whenever it succeeds.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    if (!Rectangle(dc, left, top, right, bottom)) return FALSE;
    dc_of(dc)->list.back().op = "Ellipse";
    return TRUE;
}

// Either measures or records, depending on DT_CALCRECT, and returns the text height in both cases.
// Null text is treated as empty.
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    dc_record* record = dc_of(dc);
    if (!record || !rect) return 0;
    const std::wstring given = text_of(text, count);
    int underline = -1;
    // With DT_NOPREFIX the ampersands are literal text and underline stays -1.
    const std::wstring shown = (format & DT_NOPREFIX) ? given : ui::detail::shown_text(given, &underline);
    const ui::drawn_font font = font_of_dc(dc);
    const auto lines = ui::text_lines(shown, format & DT_SINGLELINE);
    const LONG height = static_cast<LONG>(lines.size()) * font.height;
    // Measuring keeps the top left corner and moves only right and bottom, then returns before
    // anything is recorded. From (10,20), a widest line of 80 and a height of 30 give right 90 and
    // bottom 50.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const std::wstring& line : lines) widest = std::max(widest, ui::text_width(font, line));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    auto& call = ::record(*record, "DrawTextW");
    // The rectangle is stored as the caller gave it. Alignment is not applied to it; readers find
    // the alignment bits in flags.
    call.rect = *rect;
    call.text = shown;
    call.flags = format;
    call.colour = record->text;
    call.object = record->font;
    call.underline = underline;
    return height;
}

// The rect has no area and just marks the starting point. Ampersands stay in the text, because it
// does not pass through shown_text.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
    dc_record* record = dc_of(dc);
    if (!record) return FALSE;
    auto& call = ::record(*record, "TextOutW");
    call.rect = {x, y, x, y};
    call.text = text_of(text, count);
    call.colour = record->text;
    call.object = record->font;
    return TRUE;
}

// The data argument is kept as the entry's object handle. The brush and the drawing callback are
// unused, so the callback is never run.
BOOL DrawStateW(HDC dc, HBRUSH, DRAWSTATEPROC, LPARAM data, WPARAM, int x, int y, int cx, int cy, UINT flags) {
    dc_record* record = dc_of(dc);
    if (!record) return FALSE;
    auto& call = ::record(*record, "DrawStateW");
    call.rect = {x, y, x + cx, y + cy};
    call.flags = flags;
    call.object = reinterpret_cast<HGDIOBJ>(data);
    return TRUE;
}

// Records which bitmap is selected in the source DC rather than copying pixels. An unknown source
// still succeeds, with a null object. The source rectangle is dropped and the raster operation
// goes into flags.
BOOL StretchBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int, int, int, int, DWORD rop) {
    dc_record* record = dc_of(dc);
    if (!record) return FALSE;
    const dc_record* from = dc_of(source);
    auto& call = ::record(*record, "StretchBlt");
    call.rect = {x, y, x + cx, y + cy};
    call.flags = rop;
    call.object = from ? from->bitmap : nullptr;
    return TRUE;
}

// Source and target sizes are equal here. As in Ellipse, the entry just appended by the other call
// is renamed.
BOOL BitBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int x1, int y1, DWORD rop) {
    if (!StretchBlt(dc, x, y, cx, cy, source, x1, y1, cx, cy, rop)) return FALSE;
    dc_of(dc)->list.back().op = "BitBlt";
    return TRUE;
}

// Text is measured as a single run with ampersands counted. Printer DCs use the printer's own
// measurement; an unknown DC is measured as if no font were selected, and still returns TRUE.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
    if (!size) return FALSE;
    if (ui::detail::printer_of(dc)) {
        *size = ui::detail::printer_text_extent(ui::detail::selected_font(dc), text_of(text, count));
        return TRUE;
    }
    const ui::drawn_font font = font_of_dc(dc);
    size->cx = ui::text_width(font, text_of(text, count));
    size->cy = font.height;
    return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
    if (!metrics) return FALSE;
    // Descent and internal leading are derived from the font: a height of 15, an ascent of 12 and
    // a size of 11 give a descent of 3 and a leading of 4. The width of "W" serves as the maximum
    // character width.
    const ui::drawn_font font = font_of_dc(dc);
    *metrics = TEXTMETRICW{font.height, font.ascent, font.height - font.ascent,
                           font.height - static_cast<LONG>(std::lround(font.size)), 0, ui::average_letter_width(font),
                           ui::text_width(font, L"W"), font.bold ? FW_BOLD : FW_NORMAL};
    return TRUE;
}

namespace Gdiplus {

// Holds the DC's handle instead of its record, so each drawing call looks the DC up again and
// notices when it has been closed.
class GpGraphics {
public:
    HDC dc;
};

}  // namespace Gdiplus

// The caller owns the new object and must pass it to GdipDeleteGraphics. For an unknown DC the
// output is set to null.
Gdiplus::Status GdipCreateFromHDC(HDC dc, Gdiplus::GpGraphics** graphics) {
    if (!graphics) return Gdiplus::InvalidParameter;
    *graphics = dc_of(dc) ? new Gdiplus::GpGraphics{dc} : nullptr;
    return *graphics ? Gdiplus::Ok : Gdiplus::InvalidParameter;
}

// Frees the wrapper; the DC stays open and keeps its recorded calls.
Gdiplus::Status GdipDeleteGraphics(Gdiplus::GpGraphics* graphics) {
    if (!graphics) return Gdiplus::InvalidParameter;
    delete graphics;
    return Gdiplus::Ok;
}

Gdiplus::Status GdipDrawImageRectI(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int x, int y, int width,
                                   int height) {
    UINT image_width = 0, image_height = 0;
    dc_record* record = graphics ? dc_of(graphics->dc) : nullptr;
    // All checks come before the entry is added, so a failed draw leaves no trace in the list.
    if (!record || GdipGetImageWidth(image, &image_width) != Gdiplus::Ok ||
        GdipGetImageHeight(image, &image_height) != Gdiplus::Ok)
        return Gdiplus::InvalidParameter;
    auto& call = ::record(*record, "GdipDrawImageRectI");
    call.rect = {x, y, x + width, y + height};
    // Packs the image's own size, as opposed to the drawn size in rect: width in the high 16 bits,
    // height in the low 16. An image of 64 by 32 gives 0x00400020.
    call.flags = (image_width & 0xFFFF) << 16 | (image_height & 0xFFFF);
    call.pixels = win32::bitmap_pixels(image);
    return Gdiplus::Ok;
}

namespace ui {

bool live_dc(HDC dc) { return dc_of(dc) != nullptr; }

// The reference follows the live list: further drawing changes it, and closing the DC ends it, so
// copy it to keep it. An unknown DC refers to a shared empty list.
const std::vector<draw_call>& display_list(HDC dc) {
    static const std::vector<draw_call> none;
    const dc_record* record = dc_of(dc);
    return record ? record->list : none;
}

}  // namespace ui
