// Shared between the window layer's sources; not part of its interface.
#pragma once

#include <commctrl.h>
#include <ui_standin.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui::detail {

// Cairo's and fontconfig's font caches given back when the process exits; called before a
// process first draws text.
void release_fonts_at_exit();

// Per-window state of a control class, owned by the window record.
struct control_state {
    virtual ~control_state() = default;
};

struct scroll_bar {
    int min = 0, max = 0, page = 0, pos = 0, track = 0;
};

// What few windows use, made on first use: the owner, the user word, dialog words, icons,
// scroll bars, display lists.
struct window_extras {
    HWND owner = nullptr;  // top-level windows only; changed through set_owner
    LONG_PTR user_data = 0;
    std::vector<LONG_PTR> extra;  // dialog words: DWLP_MSGRESULT, DWLP_DLGPROC, DWLP_USER
    HICON big_icon = nullptr, small_icon = nullptr;
    scroll_bar bars[3];  // SB_HORZ, SB_VERT, SB_CTL
    std::vector<ui::draw_call> erase_list, paint_list;
    bool class_paint = false;  // the last paint list is the standard control's own look
};

// The fields most calls read come first; a record and its slot fill three cache lines. Records
// stay where they are for the run (or until the layer is reset); a cleared record serves the
// next window of its slot.
struct window {
    HWND handle = nullptr;
    WNDPROC proc = nullptr;
    void* object = nullptr;  // attached by the layer above (attach_object)
    DWORD style = 0, ex_style = 0;
    int id = 0;
    bool hung = false;
    bool destroying = false;
    bool needs_paint = false, needs_erase = false;
    HWND parent = nullptr;  // children only
    RECT rect{};  // parent client coordinates (screen for top-level windows)
    // The children in creation order, and the neighbours among the parent's children.
    window* first_child = nullptr;
    window* last_child = nullptr;
    window* next_sibling = nullptr;
    window* previous_sibling = nullptr;
    std::unique_ptr<control_state> state;
    std::uint64_t order = 0;
    WPARAM font = 0;
    HBRUSH background = nullptr;
    std::wstring_view class_name;  // as registered; kept for the run
    std::wstring text;
    std::unique_ptr<window_extras> extras;
};

window_extras& extras_of(window& w);
inline HWND owner_of(const window& w) { return w.extras ? w.extras->owner : nullptr; }

// A window's children in creation order, as records. The loop body may send messages but must
// not destroy, add or move children of that window.
class child_records {
public:
    class iterator {
    public:
        explicit iterator(window* at) : at_(at) {}
        window& operator*() const { return *at_; }
        iterator& operator++() {
            at_ = at_->next_sibling;
            return *this;
        }
        bool operator!=(const iterator& other) const { return at_ != other.at_; }

    private:
        window* at_;
    };
    explicit child_records(const window& w) : first_(w.first_child) {}
    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(nullptr); }

private:
    window* first_;
};
inline child_records children(const window& w) { return child_records(w); }
// The children's handles, for loops that may change the list.
std::vector<HWND> child_handles(const window& w);
// Whether any window has a parent but no WS_CHILD (its style was changed after it was made).
bool has_parented_top_levels();

std::uintptr_t new_handle();
// Called once with each new window before its first message (the window layer above attaches
// its object there). Empty for none; reset with the windows.
void set_creation_hook(std::function<void(HWND)> hook);
window* find(HWND handle);  // null for a stale or unknown handle
void set_owner(window& w, HWND owner);  // null for none
std::vector<window*> top_level_windows();  // creation order
HWND desktop();
// The object the layer above attached to a handle (null for none): kept in the record while the
// window lives, then with its stale handle until detached.
void* attached_object(HWND handle);
void attach_object(HWND handle, void* object);  // null detaches

template <class T>
T& state_of(HWND handle) {
    window* w = find(handle);
    if (!w->state) w->state = std::make_unique<T>();
    return static_cast<T&>(*w->state);
}

bool is_dialog(const window& w);
bool is_control_child_dialog(const window& w);  // a DS_CONTROL child of another window

// Geometry (geometry.cpp).
struct frame {
    int left, top, right, bottom;
};
frame nonclient(const window& w);
RECT screen_rect(const window& w);
POINT client_origin(const window& w);  // screen coordinates
SIZE client_size(const window& w);
RECT help_button_rect(const window& w);  // screen coordinates; empty without the button
void set_position(HWND handle, int x, int y, int cx, int cy, bool move, bool size);
void invalidate(HWND handle, bool erase);
void paint_now(HWND handle);
bool take_paint(MSG& msg);

// Queue (message.cpp).
enum class source { posted, input, paint, timer };
bool take_message(MSG& msg, source& from, bool thread_messages);
// One loop step for a taken message: the hook, then IsDialogMessageW of `dialog` (or of the
// message's root dialog when null), else translation and dispatch.
void dispatch_in_loop(const MSG& msg, source from, HWND dialog);
bool run_idle_step();
HWND root_dialog(HWND handle);

// Input (input.cpp).
bool take_input(MSG& msg);
void queue_translated_char(HWND window, wchar_t c);
void drop_window_input(HWND handle);  // focus, capture and mouse tracking in a destroyed window or its descendants
DWORD now_ms();

// Timers (timer.cpp).
bool take_due_timer(MSG& msg);
void drop_timers(HWND handle);

// DCs (gdi.cpp): a DC of a window (or none) and its display list, given up with the DC.
HDC make_dc(HWND owner);
std::vector<ui::draw_call> close_dc(HDC dc);
std::vector<ui::draw_call> take_list(HDC dc);  // the display list so far, which starts again
HFONT selected_font(HDC dc);  // null for none or no DC
// Printer DCs (print.cpp): the printer of a printer DC, null for other DCs.
const ui::printer* printer_of(HDC dc);
void reset_printing();
// The PDF printer's file (print_pdf.cpp): every page replayed at 72 / dpi points per dot; false
// when cairo could not write it. Text on printer DCs is measured with the font that draws it.
bool write_pdf(const ui::print_job& job, const ui::printer& printer);
SIZE printer_text_extent(HFONT font, const std::wstring& text);
std::string utf8_of(const std::wstring& text);

// Notifications to the parent.
LRESULT command_parent(HWND control, WORD code);
LRESULT notify_parent(HWND control, NMHDR& header, UINT code);
HBRUSH control_colour(HWND control, UINT message, HDC dc);

// The font a window draws with (WM_GETFONT; the system font for none).
ui::drawn_font font_of_window(HWND handle);
// Marks the last paint of a standard control as drawn by its class (ui::painted_by_class).
void mark_class_paint(HWND handle);
// Selects the control's WM_GETFONT font into its paint DC, as the standard controls do before
// they draw or ask their owner to (nothing for a control without one).
void select_window_font(HWND handle, HDC dc);
// Win32's prefix rule: "&&" shows "&", a lone "&" is dropped and underlines what follows.
std::wstring shown_text(const std::wstring& text, int* underline = nullptr);
// Copies `text` into a buffer of `size` characters, cut to fit before its terminator; returns
// the characters copied (0, writing nothing, for no buffer or no room).
int copy_text(const std::wstring& text, LPWSTR buffer, int size);

// Class procedures of the system classes.
LRESULT CALLBACK button_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK static_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK edit_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK rich_edit_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK combo_box_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK combo_list_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK list_view_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tree_view_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tab_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK scroll_bar_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK trackbar_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK control_site_proc(HWND, UINT, WPARAM, LPARAM);

// Resets of the parts (reset.cpp calls them).
void reset_windows();
void reset_queue();
void reset_input();
void reset_timers();
void reset_screen();
void reset_menus();
void reset_gdi();
void reset_geometry();
void reset_image_lists();
void reset_control_sites();

}  // namespace ui::detail
