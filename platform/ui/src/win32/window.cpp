// Window records: classes, creation, destruction, relations, texts and window words.
#include "internal.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>
#include <unordered_map>

namespace {

using ui::detail::window;

std::uintptr_t last_handle = 0x100000;
std::uint64_t last_order = 0;

// Window records live in slots; a handle is the slot's index and its generation, which counts
// the slot's windows, so a handle never names a later window of its slot. Generation 0 is no
// window's: other handles (from the counter, below 2^32) never name a window. A slot keeps its
// record, cleared, for its next window. Slots are kept in blocks side by side, so that the
// records of windows made together lie together; a block never moves.
struct alignas(64) slot {
    window record;  // its handle is null while the slot holds no window
    std::uint32_t generation = 0;
};
static_assert(sizeof(slot) == 192, "a slot fills three cache lines");
constexpr std::uint32_t slots_per_block = 128;
std::vector<std::unique_ptr<slot[]>> blocks;
std::uint32_t slot_count = 0;
std::vector<std::uint32_t> free_slots;  // the last freed is used first
// Windows with a parent but without WS_CHILD (their style changed after they were made).
std::size_t parented_top_levels = 0;

slot& slot_at(std::uint32_t index) { return blocks[index / slots_per_block][index % slots_per_block]; }
// Windows without WS_CHILD but the desktop, by creation order; kept in step with the style.
std::map<std::uint64_t, window*> tops;
HWND desktop_handle = nullptr;
// The windows of each owner in creation order, kept in step with the owners of the records.
std::unordered_map<HWND, std::map<std::uint64_t, HWND>> owned_windows;
std::function<void(HWND)> creation_hook;
// Objects attached to handles without a record (stale or never a window's).
std::unordered_map<HWND, void*> unrecorded_objects;

// A cleared record with a new handle, found from now on.
window& add_record() {
    std::uint32_t index;
    if (free_slots.empty()) {
        index = slot_count++;
        if (index / slots_per_block == blocks.size()) blocks.push_back(std::make_unique<slot[]>(slots_per_block));
    } else {
        index = free_slots.back();
        free_slots.pop_back();
    }
    slot& s = slot_at(index);
    if (++s.generation == 0) s.generation = 1;
    s.record.handle = reinterpret_cast<HWND>((std::uintptr_t{s.generation} << 32) | index);
    return s.record;
}

// Every field back to its start; a short text's buffer stays for the slot's next window.
void clear_record(window& w) {
    std::wstring text = std::move(w.text);
    w = window{};
    text.clear();
    if (text.capacity() <= 64) w.text = std::move(text);
}

bool parented_top_level(const window& w) { return w.parent && !(w.style & WS_CHILD); }

void remove_record(HWND handle) {
    const auto index = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
    slot& s = slot_at(index);
    window& dead = s.record;
    tops.erase(dead.order);
    if (parented_top_level(dead)) --parented_top_levels;
    if (dead.object) unrecorded_objects[handle] = dead.object;
    dead.handle = nullptr;  // no longer found, while control states' destructors run
    clear_record(dead);
    free_slots.push_back(index);  // after the clearing, which may run control states' destructors
}

// The style, with the window's place among the top-level windows kept in step.
void restyle(window& w, DWORD style) {
    if (parented_top_level(w)) --parented_top_levels;
    w.style = style;
    if (parented_top_level(w)) ++parented_top_levels;
    if (w.handle == desktop_handle) return;
    if (style & WS_CHILD) tops.erase(w.order);
    else tops.emplace(w.order, &w);
}

// The parent, with the child last among its children (null: none).
void set_parent(window& w, window* parent) {
    if (parented_top_level(w)) --parented_top_levels;
    if (window* old = ui::detail::find(w.parent)) {
        (w.previous_sibling ? w.previous_sibling->next_sibling : old->first_child) = w.next_sibling;
        (w.next_sibling ? w.next_sibling->previous_sibling : old->last_child) = w.previous_sibling;
        w.previous_sibling = w.next_sibling = nullptr;
    }
    w.parent = parent ? parent->handle : nullptr;
    if (parent) {
        w.previous_sibling = parent->last_child;
        (parent->last_child ? parent->last_child->next_sibling : parent->first_child) = &w;
        parent->last_child = &w;
    }
    if (parented_top_level(w)) ++parented_top_levels;
}

// A class's name is kept for the run (interned): a record refers to its class's name.
struct class_info {
    std::wstring_view name;
    WNDPROC proc;
    HBRUSH background;
    int extra;
};

std::wstring_view interned(std::wstring_view name) {
    static std::set<std::wstring, std::less<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

// Class names compare without case: the tables are keyed by the upper-case name.
wchar_t upper(wchar_t c) {
    if (c < 128) return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    return static_cast<wchar_t>(std::towupper(c));
}

std::wstring upper(std::wstring_view text) {
    std::wstring key(text);
    for (auto& c : key) c = upper(c);
    return key;
}

using class_table = std::map<std::wstring, class_info, std::less<>>;

class_table& user_classes() {
    static class_table classes;
    return classes;
}

const class_info* find_class(std::wstring_view name) {
    using namespace ui::detail;
    static const class_table system = [] {
        const HBRUSH face = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
        const class_info table[] = {
            {L"Button", button_proc, nullptr, 0},
            {L"Static", static_proc, nullptr, 0},
            {L"Edit", edit_proc, nullptr, 0},
            {L"RichEdit20W", rich_edit_proc, nullptr, 0},
            {L"ComboBox", combo_box_proc, nullptr, 0},
            {L"ComboLBox", combo_list_proc, nullptr, 0},
            {WC_LISTVIEWW, list_view_proc, nullptr, 0},
            {WC_TREEVIEWW, tree_view_proc, nullptr, 0},
            {WC_TABCONTROLW, tab_proc, nullptr, 0},
            {L"ScrollBar", scroll_bar_proc, nullptr, 0},
            {TRACKBAR_CLASSW, trackbar_proc, nullptr, 0},
            {L"#32770", DefDlgProcW, face, 3},
            {L"ControlSite", control_site_proc, nullptr, 0},
        };
        class_table classes;
        for (const auto& info : table) classes.emplace(upper(info.name), info);
        return classes;
    }();
    static std::wstring key;  // kept, so that a lookup asks nothing of the heap
    key.assign(name == L"MfcButton" ? std::wstring_view(L"Button") : name);
    for (auto& c : key) c = upper(c);
    if (auto found = user_classes().find(key); found != user_classes().end()) return &found->second;
    if (auto found = system.find(key); found != system.end()) return &found->second;
    return nullptr;
}

HWND top_level_of(HWND handle) {
    window* w = ui::detail::find(handle);
    while (w && (w->style & WS_CHILD) && w->parent) w = ui::detail::find(w->parent);
    return w ? w->handle : nullptr;
}

void collect_descendants(const window& w, std::vector<HWND>& out) {
    for (const window& c : ui::detail::children(w)) {
        out.push_back(c.handle);
        collect_descendants(c, out);
    }
}

void send_destroy(HWND handle) {
    SendMessageW(handle, WM_DESTROY, 0, 0);
    window* w = ui::detail::find(handle);
    if (!w || !w->first_child) return;
    for (HWND child : ui::detail::child_handles(*w))
        if (ui::detail::find(child)) send_destroy(child);
}

void send_nc_destroy_and_erase(HWND handle) {
    window* w = ui::detail::find(handle);
    if (!w) return;
    if (w->first_child)
        for (HWND child : ui::detail::child_handles(*w)) send_nc_destroy_and_erase(child);
    SendMessageW(handle, WM_NCDESTROY, 0, 0);
    ui::detail::drop_timers(handle);
    w = ui::detail::find(handle);
    if (!w) return;
    set_parent(*w, nullptr);
    ui::detail::set_owner(*w, nullptr);
    remove_record(handle);
}

}  // namespace

namespace ui::detail {

std::uintptr_t new_handle() { return ++last_handle; }

void set_creation_hook(std::function<void(HWND)> hook) { creation_hook = std::move(hook); }

void set_owner(window& w, HWND owner) {
    if (const HWND old = owner_of(w)) {
        const auto found = owned_windows.find(old);
        found->second.erase(w.order);
        if (found->second.empty()) owned_windows.erase(found);
    }
    if (owner || w.extras) extras_of(w).owner = owner;
    if (owner) owned_windows[owner].emplace(w.order, w.handle);
}

window* find(HWND handle) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const auto index = static_cast<std::uint32_t>(value);
    if (index >= slot_count) return nullptr;
    slot& s = slot_at(index);
    // Only the record's first line is read: a live record holds the handle that names it.
    return handle && s.record.handle == handle ? &s.record : nullptr;
}

window_extras& extras_of(window& w) {
    if (!w.extras) w.extras = std::make_unique<window_extras>();
    return *w.extras;
}

std::vector<HWND> child_handles(const window& w) {
    std::vector<HWND> handles;
    for (const window& c : children(w)) handles.push_back(c.handle);
    return handles;
}

bool has_parented_top_levels() { return parented_top_levels != 0; }

void* attached_object(HWND handle) {
    if (const window* w = find(handle)) return w->object;
    const auto found = unrecorded_objects.find(handle);
    return found == unrecorded_objects.end() ? nullptr : found->second;
}

void attach_object(HWND handle, void* object) {
    if (window* w = find(handle)) w->object = object;
    else if (object) unrecorded_objects[handle] = object;
    else unrecorded_objects.erase(handle);
}

std::vector<window*> top_level_windows() {
    std::vector<window*> result;
    result.reserve(tops.size());
    for (const auto& [order, w] : tops) result.push_back(w);
    return result;
}

HWND desktop() {
    if (!find(desktop_handle)) {
        window& record = add_record();
        record.class_name = L"#32769";  // a literal, there for the run
        record.style = WS_POPUP | WS_VISIBLE;
        record.proc = DefWindowProcW;
        record.rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        desktop_handle = record.handle;
    }
    return desktop_handle;
}

bool is_dialog(const window& w) { return w.class_name == L"#32770"; }  // no case in "#32770"

bool is_control_child_dialog(const window& w) {
    return is_dialog(w) && (w.style & DS_CONTROL) && (w.style & WS_CHILD) && find(w.parent);
}

int copy_text(const std::wstring& text, LPWSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    text.copy(buffer, length);
    buffer[length] = L'\0';
    return static_cast<int>(length);
}

void reset_windows() {
    std::vector<HWND> roots;
    for (window* w : top_level_windows()) roots.push_back(w->handle);
    for (HWND handle : roots)
        if (find(handle)) DestroyWindow(handle);
    for (std::uint32_t i = 0; i < slot_count; ++i)
        if (slot& s = slot_at(i); s.record.handle) {
            set_parent(s.record, nullptr);
            remove_record(s.record.handle);
        }
    for (std::uint32_t i = 0; i < slot_count; ++i) slot_at(i).record = window{};
    tops.clear();
    parented_top_levels = 0;
    owned_windows.clear();
    user_classes().clear();
    creation_hook = nullptr;
}

}  // namespace ui::detail

ATOM RegisterClassW(const WNDCLASSW* window_class) {
    if (!window_class || !window_class->lpszClassName || !window_class->lpfnWndProc) return 0;
    std::wstring key = upper(window_class->lpszClassName);
    if (user_classes().count(key)) return 0;
    user_classes().emplace(std::move(key), class_info{interned(window_class->lpszClassName), window_class->lpfnWndProc,
                                                      window_class->hbrBackground, window_class->cbWndExtra});
    return static_cast<ATOM>(0xC000 + user_classes().size());
}

BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE) {
    return class_name && user_classes().erase(upper(class_name)) ? TRUE : FALSE;
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR class_name, WNDCLASSW* window_class) {
    const class_info* info = class_name ? find_class(class_name) : nullptr;
    if (!info || !window_class) return FALSE;
    *window_class = WNDCLASSW{};
    window_class->lpfnWndProc = info->proc;
    window_class->hbrBackground = info->background;
    window_class->cbWndExtra = info->extra;
    window_class->lpszClassName = class_name;
    return TRUE;
}

HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    using namespace ui::detail;
    if (!class_name) return nullptr;
    const class_info* info = find_class(class_name);
    if (!info) return nullptr;
    if ((style & WS_CHILD) && !find(parent)) return nullptr;
    if (parent && !find(parent)) return nullptr;

    window& w = add_record();
    const HWND handle = w.handle;
    w.class_name = info->name;
    w.ex_style = ex_style;
    w.proc = info->proc;
    w.background = info->background;
    if (info->extra > 0) extras_of(w).extra.assign(static_cast<std::size_t>(info->extra), 0);
    w.order = ++last_order;
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    w.rect = {x, y, x + width, y + height};
    w.text.assign(window_name && !IS_INTRESOURCE(window_name) ? window_name : L"");
    if (style & WS_CHILD) {
        set_parent(w, find(parent));
        w.id = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
    }
    restyle(w, style);
    if (!(style & WS_CHILD) && parent) set_owner(w, top_level_of(parent));
    if (creation_hook) creation_hook(handle);

    CREATESTRUCTW create{param,  instance, menu, parent,           height,    width,
                         y,      x,        static_cast<LONG>(style), window_name, class_name, ex_style};
    if (!(style & WS_CHILD)) {
        MINMAXINFO limits{};
        limits.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        limits.ptMinTrackSize = {136, 39};
        limits.ptMaxTrackSize = {GetSystemMetrics(SM_CXSCREEN) + 12, GetSystemMetrics(SM_CYSCREEN) + 12};
        SendMessageW(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    }
    if (!find(handle) || !SendMessageW(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        if (find(handle)) DestroyWindow(handle);
        return nullptr;
    }
    if (!find(handle)) return nullptr;
    if (style & WS_VISIBLE) invalidate(handle, true);
    return handle;
}

BOOL DestroyWindow(HWND handle) {
    using namespace ui::detail;
    window* w = find(handle);
    if (!w || w->destroying) return FALSE;
    w->destroying = true;
    std::vector<HWND> owned;
    if (const auto found = owned_windows.find(handle); found != owned_windows.end())
        for (const auto& [order, popup] : found->second)
            if (!(find(popup)->style & WS_CHILD)) owned.push_back(popup);
    for (HWND popup : owned)
        if (find(popup)) DestroyWindow(popup);
    drop_window_input(handle);
    send_destroy(handle);
    send_nc_destroy_and_erase(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle) { return ui::detail::find(handle) ? TRUE : FALSE; }

BOOL IsChild(HWND parent, HWND handle) {
    using ui::detail::find;
    for (window* w = find(handle); w && (w->style & WS_CHILD); w = find(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

HWND GetParent(HWND handle) {
    const window* w = ui::detail::find(handle);
    if (!w) return nullptr;
    if (w->style & WS_CHILD) return w->parent;
    return (w->style & WS_POPUP) ? ui::detail::owner_of(*w) : nullptr;
}

HWND SetParent(HWND handle, HWND new_parent) {
    using ui::detail::find;
    window* w = find(handle);
    if (!w || (new_parent && !find(new_parent))) return nullptr;
    const HWND old = w->parent;
    window* p = find(new_parent);
    set_parent(*w, p);
    if (p) restyle(*w, (w->style & ~WS_POPUP) | WS_CHILD);
    else restyle(*w, w->style & ~WS_CHILD);
    return old ? old : ui::detail::desktop();
}

HWND GetWindow(HWND handle, UINT relation) {
    using ui::detail::find;
    const window* w = find(handle);
    if (!w) return nullptr;
    const auto handle_of = [](const window* record) { return record ? record->handle : nullptr; };
    if (relation == GW_CHILD) return handle_of(w->first_child);
    if (relation == GW_OWNER) return ui::detail::owner_of(*w);
    if (const window* p = find(w->parent); p && (w->style & WS_CHILD)) {
        switch (relation) {
        case GW_HWNDFIRST: return handle_of(p->first_child);
        case GW_HWNDLAST: return handle_of(p->last_child);
        case GW_HWNDNEXT: return handle_of(w->next_sibling);
        case GW_HWNDPREV: return handle_of(w->previous_sibling);
        default: return nullptr;
        }
    }
    std::vector<HWND> siblings;
    for (window* top : ui::detail::top_level_windows()) siblings.push_back(top->handle);
    auto at = std::find(siblings.begin(), siblings.end(), handle);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : siblings.front();
    case GW_HWNDLAST: return siblings.empty() ? nullptr : siblings.back();
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV: return at > siblings.begin() ? *(at - 1) : nullptr;
    default: return nullptr;
    }
}

HWND GetAncestor(HWND handle, UINT flags) {
    using ui::detail::find;
    const window* w = find(handle);
    if (!w) return nullptr;
    if (flags == GA_PARENT) return (w->style & WS_CHILD) ? w->parent : ui::detail::desktop();
    HWND root = top_level_of(handle);
    if (flags == GA_ROOTOWNER)
        while (const window* r = find(root)) {
            if (!ui::detail::owner_of(*r)) break;
            root = top_level_of(ui::detail::owner_of(*r));
        }
    return root;
}

HWND GetDlgItem(HWND dialog, int id) {
    const window* w = ui::detail::find(dialog);
    if (!w) return nullptr;
    for (const window& c : ui::detail::children(*w))
        if (c.id == id) return c.handle;
    return nullptr;
}

int GetDlgCtrlID(HWND handle) {
    const window* w = ui::detail::find(handle);
    return w ? w->id : 0;
}

HWND GetDesktopWindow() { return ui::detail::desktop(); }

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) {
    window* w = ui::detail::find(parent);
    if (!w || !callback) return FALSE;
    std::vector<HWND> all;
    collect_descendants(*w, all);
    for (HWND each : all)
        if (ui::detail::find(each) && !callback(each, data)) break;
    return TRUE;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text) {
    if (!IsWindow(handle)) return FALSE;
    return SendMessageW(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetWindowTextW(HWND handle, LPWSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = L'\0';
    return static_cast<int>(SendMessageW(handle, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND handle) { return static_cast<int>(SendMessageW(handle, WM_GETTEXTLENGTH, 0, 0)); }

int GetClassNameW(HWND handle, LPWSTR buffer, int size) {
    const window* w = ui::detail::find(handle);
    return w ? ui::detail::copy_text(std::wstring(w->class_name), buffer, size) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size) {
    return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), buffer, size));
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index) {
    const window* w = ui::detail::find(handle);
    if (!w) return 0;
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->ex_style);
    case GWLP_USERDATA: return w->extras ? w->extras->user_data : 0;
    case GWLP_HINSTANCE: return 0;
    default: {
        const std::size_t slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
        return index >= 0 && w->extras && slot < w->extras->extra.size() ? w->extras->extra[slot] : 0;
    }
    }
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value) {
    window* w = ui::detail::find(handle);
    if (!w) return 0;
    const LONG_PTR old = GetWindowLongPtrW(handle, index);
    switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_ID: w->id = static_cast<int>(value); break;
    case GWL_STYLE: restyle(*w, static_cast<DWORD>(value)); break;
    case GWL_EXSTYLE: w->ex_style = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: ui::detail::extras_of(*w).user_data = value; break;
    default: {
        const std::size_t slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
        if (index < 0 || !w->extras || slot >= w->extras->extra.size()) return 0;
        w->extras->extra[slot] = value;
    }
    }
    return old;
}

LONG GetWindowLongW(HWND handle, int index) { return static_cast<LONG>(GetWindowLongPtrW(handle, index)); }
LONG SetWindowLongW(HWND handle, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrW(handle, index, index == GWL_STYLE || index == GWL_EXSTYLE
                                                                   ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                                                                   : value));
}

BOOL ShowWindow(HWND handle, int command) {
    window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    const bool was_visible = (w->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show != was_visible) {
        if (show) w->style |= WS_VISIBLE;
        else w->style &= ~WS_VISIBLE;
        SendMessageW(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (show) ui::detail::invalidate(handle, true);
    }
    return was_visible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle) {
    using ui::detail::find;
    for (const window* w = find(handle); w; w = (w->style & WS_CHILD) ? find(w->parent) : nullptr) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!(w->style & WS_CHILD)) return TRUE;
    }
    return FALSE;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    window* w = ui::detail::find(handle);
    if (!w) return FALSE;
    const bool was_disabled = (w->style & WS_DISABLED) != 0;
    if (was_disabled == !enable) return was_disabled ? TRUE : FALSE;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    const HWND focus = GetFocus();
    if (!enable && (focus == handle || IsChild(handle, focus))) SetFocus(nullptr);
    SendMessageW(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    ui::detail::invalidate(handle, true);
    return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND handle) {
    const window* w = ui::detail::find(handle);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

namespace ui {

void set_hung(HWND handle, bool hung) {
    if (detail::window* w = detail::find(handle)) w->hung = hung;
}

std::uint64_t creation_order(HWND handle) {
    const detail::window* w = detail::find(handle);
    return w ? w->order : 0;
}

}  // namespace ui
