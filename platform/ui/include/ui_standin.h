// Controls of the headless window layer for the test driver, the window layer above and tests:
// input, the virtual clock, idle steps, the pre-translate hook, the menu script, the screen and
// the recorders. Nothing here exists on Windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Input. Each call puts messages into the input queue; they are taken by the next pump pass.
// A mouse call moves the cursor to its screen point first. A click is down then up; a
// double-click queues down, up, double-click, up. Key calls go to the focus window when taken.
enum class button { left, right };
void mouse_down(POINT screen, button which = button::left);
void mouse_up(POINT screen, button which = button::left);
void click(POINT screen, button which = button::left);
void double_click(POINT screen, button which = button::left);
void mouse_move(POINT screen);
void wheel(POINT screen, int delta);  // WHEEL_DELTA per notch, positive away from the user
void key_down(int key);
void key_up(int key);
void press_key(int key);       // down then up; TranslateMessage makes the character
void type_text(const std::wstring& text);  // one WM_CHAR per character
// A user's move or resize of a window: WM_ENTERSIZEMOVE, the change (with WM_GETMINMAXINFO for a
// top-level window with a sizing frame, then WM_MOVE / WM_SIZE), WM_EXITSIZEMOVE.
void user_move(HWND window, int x, int y);
void user_resize(HWND window, int width, int height);
// The help button of a window's caption (WS_EX_CONTEXTHELP with WS_SYSMENU and a caption), in
// screen coordinates; empty for a window without one.
RECT context_help_button(HWND window);

// Dispatches until nothing is pending: posted window messages, input, paint and due timers.
// Thread messages stay queued; idle steps are not run; the clock does not move.
void pump();

// Thread message stamps: one number that the layer above sets and reads, with no meaning here.
// Every thread message keeps the stamp that was current when it was posted (0 at the start and
// after reset); posting, pumping and the loops never change it.
void set_thread_message_stamp(std::uint64_t stamp);
std::uint64_t thread_message_stamp();
// A walk over the queued thread messages for a wait of the layer above: each is offered, in
// queue order, with its stamp. `keep` leaves it and goes on, `drop` removes it and goes on,
// `take` removes it into `taken` and ends the walk (true), `stop` leaves it and ends the walk
// (false). False too when the walk runs past the last one. Window messages are not offered.
enum class thread_message_choice { keep, drop, take, stop };
bool take_thread_message(const std::function<thread_message_choice(const MSG&, std::uint64_t stamp)>& choose,
                         MSG& taken);

// The virtual clock, in milliseconds from 0. Advancing it also moves the tick source and the
// local time of the Win32 stand-in by the same amount (pinning them first when they follow the
// real clocks), so GetLocalTime, QueryPerformanceCounter and the timers agree.
void advance_clock(DWORD milliseconds);
DWORD clock_ms();

// Idle steps: run one at a time by a waiting loop (a modal dialog's loop, GetMessageW) when
// nothing else is pending.
void queue_idle_step(std::function<void()> step);
std::size_t idle_steps_left();
// The idle steps a reset of the window layer dropped unplayed since the last call.
std::size_t take_dropped_idle_steps();
// Drops the steps still queued, for a test that shows they are never played; their count.
std::size_t drop_idle_steps();
// Runs the next idle step (for a waiting loop outside this layer); false when none is left.
bool run_idle_step();

// The one pre-translate hook, offered every posted or input message before a loop dispatches it
// (the MFC layer's PreTranslateMessage walk). TRUE consumes the message. Empty for none.
void set_pre_translate_hook(std::function<BOOL(MSG*)> hook);

// The id of the WM_TIMER an open combo box list posts to itself for each item the highlight
// passes.
constexpr UINT_PTR combo_list_timer = 0x7F01;

// The timers of a window (SetTimer), in the order they were first set.
struct window_timer {
    UINT_PTR id;
    DWORD period;  // milliseconds, at least 10
};
std::vector<window_timer> window_timers(HWND window);

// The thumb of a scroll bar control or a trackbar as it would lie at `position`, in the control's
// client coordinates (the geometry its mouse handling uses); empty for other windows.
RECT scroll_thumb_rect(HWND scroll_bar, int position);
RECT slider_thumb_rect(HWND trackbar, int position);

// A hung window: SendMessageTimeoutW answers 0 at once without calling it.
void set_hung(HWND window, bool hung);
// Larger for a later created window; 0 for none.
std::uint64_t creation_order(HWND window);

// Screen: the dpi of GetDeviceCaps LOGPIXELSX / LOGPIXELSY (96 at start); the monitors (the
// first is the primary one, its rectangle the desktop's; work areas 40 pixels shorter).
void set_dpi(int dpi);
int dpi();
void set_monitors(const std::vector<RECT>& monitors);

// The fonts the window layer offers (docs/ui-snapshots.md): each face a font may name is drawn
// and measured in a free face of close widths, at the em size the font's height gives with the
// named face's own ascent and descent; a DC without a font has the system font (bold, 16 high).
// GetTextExtentPoint32W, GetTextMetricsW and DrawTextW's DT_CALCRECT answer from it, and the
// pictures draw with it, so what a window measures is what its picture shows.
struct drawn_font {
    std::string face;  // the fontconfig family drawn
    double size = 0;   // its em size in pixels
    bool bold = false;
    int height = 0, ascent = 0;  // the cell height and ascent, as GetTextMetricsW gives them
};
drawn_font drawn_font_of(const std::wstring& face, int height, int weight);
drawn_font drawn_font_of(HFONT font);  // the system font for none or an unknown handle
drawn_font system_font();
drawn_font menu_font();  // the system menu font: "Segoe UI" of 9 points at 96 dpi
// The advance of one line of text in the font, in whole pixels (rounded up).
int text_width(const drawn_font& font, const std::wstring& line);
// The average letter width as GDI gives it: the 52 letters' width w as (w / 26 + 1) / 2.
int average_letter_width(const drawn_font& font);
// The lines DrawTextW shows: split at line feeds unless single-line, carriage returns dropped.
std::vector<std::wstring> text_lines(const std::wstring& text, bool single);

// One entry of a DC's display list. `op` is the GDI call's name: "FillRect", "FrameRect",
// "Rectangle", "DrawTextW", "TextOutW", "DrawStateW", "BitBlt", "StretchBlt", "SetTextColor",
// "SetBkColor", "SetBkMode" or "SelectObject".
struct draw_call {
    std::string op;
    RECT rect{};               // target rectangle (TextOutW: the point in left, top)
    std::wstring text;         // DrawTextW / TextOutW: the text as shown (prefix rule applied)
    UINT flags = 0;            // DrawTextW and DrawStateW flags, raster operation, background mode
    COLORREF colour = 0;       // the brush's colour, or the colour set
    HGDIOBJ object = nullptr;  // brush, selected object, bitmap or icon
    int underline = -1;        // DrawTextW: the underlined character, -1 for none
    COLORREF pen = 0;          // LineTo, Rectangle, Ellipse: the selected pen's colour
    int width = 0;             // its width
    // GdipDrawImageRectI: the image's pixels where it has them (win32::bitmap_pixels).
    std::shared_ptr<const std::vector<std::uint32_t>> pixels{};
};

// Printers the print dialog offers (afxdlgs.h), by default one: "Microsoft Print to PDF", A4 at
// 600 dots per inch. Set by a test; a reset brings the default back.
struct printer {
    std::wstring name;
    int width = 4960, height = 7016, dpi = 600;
};
void set_printers(std::vector<printer> printers);
const std::vector<printer>& printers();
// A new printer DC of a listed printer (null for another name); the caller deletes it.
HDC create_printer_dc(const std::wstring& name);
// Every printer DC made since the reset, and whether a DC is still neither released nor deleted.
const std::vector<HDC>& printer_dcs();
bool live_dc(HDC dc);
// Print documents, in the order started: the printer, the document's name and output file, the
// display list of every ended page, whether a page is open and whether the document was ended.
struct print_job {
    HDC dc;
    std::wstring printer, document, output;
    std::vector<std::vector<draw_call>> pages;
    bool page_open = false;
    bool ended = false;
};
const std::vector<print_job>& print_jobs();
// The `occurrence`-th call (from 1, counted from now) of "StartDocW", "StartPage", "EndPage" or
// "EndDoc" fails, recording nothing.
void fail_print_call(const std::string& call, int occurrence = 1);
// Menus. A snapshot of a tracked menu: the tree of items with ids (a submenu title's id is its
// submenu handle), flags and texts (an owner-drawn item's data read as a wide text), each item's
// rectangle in its own menu and the display list of its last owner draw (in that menu's
// coordinates). `opened` holds every menu opened during the tracking, in the order opened: its
// screen position (the top menu at the tracking point, a submenu right of its parent at the top
// of its title), its size and the item last hovered in it (-1 for none). Taken when the tracking
// ends.
struct menu_item {
    UINT_PTR id;
    UINT flags;
    std::wstring text;
    std::vector<menu_item> items;  // of a submenu
    RECT rect{};
    std::vector<draw_call> drawn;
};
struct opened_menu {
    HMENU menu;
    POINT position;
    SIZE size;
    int selected;
};
struct menu_snapshot {
    HMENU menu;
    HWND owner;
    POINT point;
    UINT flags;
    std::vector<menu_item> items;
    std::vector<opened_menu> opened;
};
// One step of the menu script. Hovering follows item texts from the top menu down, opening the
// submenus it enters. Choosing finds the first item of that id or text anywhere in the tree, or
// with a path of submenu titles from the top menu down, anywhere under the last of them; a
// separator, submenu title, disabled item or missing item chooses nothing (0). An empty script
// closes the menu.
struct menu_step {
    enum kind_t { choose_id, choose_text, hover, close, call } kind;
    UINT_PTR id = 0;
    std::wstring text;
    std::vector<std::wstring> path;
    std::function<void()> action;
    static menu_step choose(UINT_PTR id) { return {choose_id, id, {}, {}, {}}; }
    static menu_step choose(std::wstring text) { return {choose_text, 0, std::move(text), {}, {}}; }
    static menu_step choose(std::wstring text, std::vector<std::wstring> path)
    {
        return {choose_text, 0, std::move(text), std::move(path), {}};
    }
    static menu_step hover_path(std::vector<std::wstring> path) { return {hover, 0, {}, std::move(path), {}}; }
    static menu_step close_menu() { return {close, 0, {}, {}, {}}; }
    // Runs `action` while the menu is open (after the steps before it), then goes on.
    static menu_step run(std::function<void()> action) { return {call, 0, {}, {}, std::move(action)}; }
};
void script_menu(std::vector<menu_step> steps);  // appended to the queue
std::size_t menu_steps_left();                    // the steps no tracked menu has taken yet
const std::optional<menu_snapshot>& last_menu();

// Recorders.
struct timeout_send {
    HWND window;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    UINT flags;
    UINT timeout;
};
const std::vector<timeout_send>& timeout_sends();
struct scroll_call {
    HWND window;
    int dx, dy;
};
const std::vector<scroll_call>& scroll_calls();

// The last erase list (WM_ERASEBKGND) and paint list (BeginPaint) of a window; empty for none.
const std::vector<draw_call>& erase_list(HWND window);
const std::vector<draw_call>& paint_list(HWND window);
// Whether the last paint list is a standard control's own look, not its owner's or subclass's.
bool painted_by_class(HWND window);
const std::vector<draw_call>& display_list(HDC dc);

// Rich edit runs: maximal ranges of equal character format.
struct rich_run {
    LONG start, length;
    bool bold;
    LONG height;  // twips
    std::wstring face;
    COLORREF colour;
};
std::vector<rich_run> rich_edit_runs(HWND rich_edit);
// LVM_ENSUREVISIBLE calls of a list view, the items in order.
std::vector<int> ensured_visible(HWND list_view);
// Image list drag calls in order: "BeginDrag", "DragEnter", "DragMove", "DragLeave", "EndDrag",
// "DragShowNolock", each with its integer arguments.
struct image_list_call {
    std::string name;
    std::vector<std::intptr_t> args;
};
const std::vector<image_list_call>& image_list_calls();

// ActiveX control sites (a template control whose class is a class id in braces). Property puts
// and method calls that reach a site are recorded with their dispatch id and their arguments as
// text. A site delivers an event to its container (the site's parent) through the event handler
// that the window layer above installs: container, control id, dispatch id, arguments.
constexpr WORD dispatch_method = 1;
constexpr WORD dispatch_property_put = 4;
struct site_call {
    long dispid;
    WORD flags;
    std::vector<std::wstring> args;
};
std::wstring control_site_class_id(HWND site);
void control_site_invoke(HWND site, long dispid, WORD flags, std::vector<std::wstring> args);
const std::vector<site_call>& control_site_calls(HWND site);
using control_event_handler =
    std::function<void(HWND container, int control_id, long dispid, const std::vector<std::wstring>& args)>;
void set_control_event_handler(control_event_handler handler);
void fire_control_event(HWND site, long dispid, std::vector<std::wstring> args);

// Back to the start: every window, menu, DC and GDI object of this layer gone (their handles stay
// stale), queues, timers, idle steps, script, hook and recorders empty, thread message stamp 0,
// no focus or capture, cursor at (0, 0), clock at 0, 96 dpi, the default monitor, no scripted
// file dialogs.
void reset();

}  // namespace ui
