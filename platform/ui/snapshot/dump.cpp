// The window tree as JSON.
#include <ui_snapshot.h>
#include <ui_standin.h>

#include "window_facts.h"

#include <json/json.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace ui {

namespace {

using namespace facts;

Json::Value text(const std::wstring& value) { return utf8(value); }

// The four numbers are edges, not a size: a 100 by 30 window at 10, 20 gives [10, 20, 110, 50].
Json::Value rect_value(const RECT& r) {
    Json::Value value(Json::arrayValue);
    for (LONG side : {r.left, r.top, r.right, r.bottom}) value.append(static_cast<Json::Int>(side));
    return value;
}

// Always eight digits, so WS_VISIBLE alone reads 0x10000000. The ten characters and the terminator
// fit the buffer.
Json::Value hex(DWORD bits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(bits));
    return buffer;
}

// Looks in the permanent map only, so a window without a lasting CWnd gives null instead of a
// temporary wrapper. Dereferencing the pointer makes typeid report the object's actual derived
// class.
Json::Value object_class(HWND window) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (!object) return Json::nullValue;
    const char* mangled = typeid(*object).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. The result is
    // copied into the Json::Value before name releases it; if demangling fails, the mangled name
    // is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : mangled;
}

RECT rect_in_parent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    // A RECT is handled as two points, so both corners move together from screen to the parent's
    // client coordinates: a left edge at 110 with the parent's client area starting at 100 becomes
    // 10. Windows without WS_CHILD keep screen coordinates.
    if (style_of(window) & WS_CHILD) MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

Json::Value scroll_value(HWND window, int bar) {
    // The structure's size must be set before the call. The other fields start at zero, which is
    // what the dump shows if GetScrollInfo fills nothing in.
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window, bar, &info);
    Json::Value value;
    value["min"] = info.nMin;
    value["max"] = info.nMax;
    value["page"] = info.nPage;
    value["position"] = info.nPos;
    return value;
}

Json::Value tree_value(const std::vector<tree_node>& nodes) {
    Json::Value value(Json::arrayValue);
    for (const tree_node& node : nodes) {
        Json::Value item;
        item["text"] = text(node.text);
        item["expanded"] = node.expanded;
        item["selected"] = node.selected;
        // The key is present only on nodes that have children, which also ends the recursion at
        // the leaves.
        if (!node.children.empty()) item["children"] = tree_value(node.children);
        value.append(item);
    }
    return value;
}

void add_list_state(HWND list, Json::Value& value) {
    const auto columns = list_columns(list);
    Json::Value heads(Json::arrayValue);
    for (const column& c : columns) {
        Json::Value head;
        head["text"] = text(c.text);
        head["width"] = c.width;
        heads.append(head);
    }
    value["columns"] = heads;
    const auto extended = static_cast<DWORD>(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    value["list_ex_style"] = hex(extended);
    Json::Value rows(Json::arrayValue);
    for (int r = 0; r < row_count(list); ++r) {
        Json::Value row, texts(Json::arrayValue), images(Json::arrayValue);
        // A list without columns still has a text and image for each item, so at least column 0 is
        // read: no columns gives one entry per row, three give three.
        for (int c = 0; c < std::max<int>(1, static_cast<int>(columns.size())); ++c) {
            texts.append(text(item_text(list, r, c)));
            images.append(item_image(list, r, c));
        }
        row["texts"] = texts;
        row["images"] = images;
        row["selected"] = (item_state(list, r, LVIS_SELECTED) & LVIS_SELECTED) != 0;
        // The state image index sits in bits 12 to 15; with check boxes, 1 is unchecked and 2
        // checked, so 0x2000 shifted by 12 gives 2. The key is left out for lists without
        // LVS_EX_CHECKBOXES.
        if (extended & LVS_EX_CHECKBOXES) row["checked"] = (item_state(list, r, LVIS_STATEIMAGEMASK) >> 12) == 2;
        rows.append(row);
    }
    value["rows"] = rows;
}

// Adds keys to the value window_value is building, and only those that suit the window. The tests
// are independent, so a list view with a scroll bar gets both its rows and the bar.
void add_class_state(HWND window, Json::Value& value) {
    // Kept as a number because a button can also be indeterminate: 0, 1 or 2.
    if (is_check_button(window)) value["check"] = static_cast<Json::Int>(SendMessageW(window, BM_GETCHECK, 0, 0));
    if (is_class(window, L"ComboBox")) {
        Json::Value items(Json::arrayValue);
        for (const auto& item : combo_items(window)) items.append(text(item));
        value["items"] = items;
        // This is -1 when no item is selected.
        value["selection"] = static_cast<Json::Int>(SendMessageW(window, CB_GETCURSEL, 0, 0));
        value["dropped"] = SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    if (is_class(window, WC_LISTVIEWW)) add_list_state(window, value);
    if (is_class(window, WC_TREEVIEWW)) value["tree"] = tree_value(tree_items(window));
    if (is_class(window, WC_TABCONTROLW)) {
        Json::Value tabs(Json::arrayValue);
        for (const auto& tab : tab_texts(window)) tabs.append(text(tab));
        value["tabs"] = tabs;
        value["selection"] = static_cast<Json::Int>(SendMessageW(window, TCM_GETCURSEL, 0, 0));
    }
    if (is_class(window, L"ScrollBar")) value["scroll"] = scroll_value(window, SB_CTL);
    const DWORD style = style_of(window);
    // A scroll bar control is itself the bar and was read with SB_CTL; the two styles below
    // concern bars attached to a window's edges.
    if (!is_class(window, L"ScrollBar")) {
        if (style & WS_HSCROLL) value["hscroll"] = scroll_value(window, SB_HORZ);
        if (style & WS_VSCROLL) value["vscroll"] = scroll_value(window, SB_VERT);
    }
    if (is_class(window, TRACKBAR_CLASSW)) {
        Json::Value slider;
        slider["min"] = static_cast<Json::Int>(SendMessageW(window, TBM_GETRANGEMIN, 0, 0));
        slider["max"] = static_cast<Json::Int>(SendMessageW(window, TBM_GETRANGEMAX, 0, 0));
        slider["position"] = static_cast<Json::Int>(SendMessageW(window, TBM_GETPOS, 0, 0));
        value["slider"] = slider;
    }
    if (is_class(window, L"RichEdit20W")) {
        Json::Value runs(Json::arrayValue);
        for (const rich_run& run : rich_edit_runs(window)) {
            Json::Value each;
            each["start"] = static_cast<Json::Int>(run.start);
            each["length"] = static_cast<Json::Int>(run.length);
            each["bold"] = run.bold;
            each["height"] = static_cast<Json::Int>(run.height);
            each["face"] = text(run.face);
            each["colour"] = hex(run.colour);
            runs.append(each);
        }
        value["runs"] = runs;
    }
    const auto timers = window_timers(window);
    // Windows without timers get no key at all, unlike the children list, which is written even
    // when empty.
    if (!timers.empty()) {
        Json::Value list(Json::arrayValue);
        for (const window_timer& t : timers) {
            Json::Value each;
            each["id"] = static_cast<Json::UInt64>(t.id);
            each["period"] = static_cast<Json::UInt>(t.period);
            list.append(each);
        }
        value["timers"] = list;
    }
}

// Builds one window's object and calls itself for each child, so the JSON nests as the windows do.
Json::Value window_value(HWND window) {
    Json::Value value;
    value["class"] = text(class_of(window));
    value["object"] = object_class(window);
    value["id"] = GetDlgCtrlID(window);
    // The stored text keeps its ampersands; the "shown" value beside it is what shown_text makes
    // of them.
    value["text"] = text(raw_text(window));
    value["shown"] = text(shown_text(window));
    value["rect"] = rect_value(rect_in_parent(window));
    RECT screen;
    GetWindowRect(window, &screen);
    value["screen"] = rect_value(screen);
    value["style"] = hex(style_of(window));
    value["ex_style"] = hex(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    // Reads the window's own style bit, so a child can be visible here while its parent is hidden.
    value["visible"] = (style_of(window) & WS_VISIBLE) != 0;
    value["enabled"] = (style_of(window) & WS_DISABLED) == 0;
    value["focus"] = GetFocus() == window;
    if (const auto f = window_font(window)) {
        Json::Value font;
        font["face"] = text(f->face);
        font["height"] = f->height;
        font["weight"] = f->weight;
        value["font"] = font;
    } else {
        value["font"] = Json::nullValue;
    }
    add_class_state(window, value);
    Json::Value list(Json::arrayValue);
    for (HWND child : children(window)) list.append(window_value(child));
    value["children"] = list;
    return value;
}

}  // namespace

// Turns a caption into what the user reads, for both the dump and the cut-text check. A single
// ampersand marks the next letter and vanishes, a doubled one shows as one: "&Open" gives "Open",
// "A && B" gives "A & B". One at the very end is dropped.
std::wstring shown_text(window_ref ref) {
    const HWND window = ref.hwnd;
    const std::wstring raw = raw_text(window);
    // Only buttons, and statics without SS_NOPREFIX, treat the ampersand this way; other texts are
    // returned unchanged.
    const bool prefixed = is_class(window, L"Button") || (is_class(window, L"Static") && !(style_of(window) & SS_NOPREFIX));
    if (!prefixed) return raw;
    std::wstring shown;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != L'&') {
            shown += raw[i];
        } else if (i + 1 < raw.size() && raw[i + 1] == L'&') {
            shown += L'&';
            // Skips the second of the pair, which would otherwise be taken as a prefix or start
            // another pair: "&&&x" gives "&x".
            ++i;
        }
    }
    return shown;
}

// A handle that is no window still yields valid JSON, the word null. Both results end in a
// newline.
std::string dump_json(window_ref window) {
    if (!IsWindow(window.hwnd)) return "null\n";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, window_value(window.hwnd)) + "\n";
}

}  // namespace ui
