// The last tracked menu as JSON and as a picture of every menu it opened.
#include <ui_snapshot.h>
#include <ui_standin.h>

#include "painting.h"
#include "window_facts.h"

#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ui {

namespace {

// Describes the last tracked menu as JSON and draws the menus it opened into one PNG. The record
// holds a tree of items and a separate list of opened menus with their places and sizes; both
// outputs match the two by menu handle before they use an opened menu. Owner-drawn items are
// painted from their recorded drawing calls, the others from their flags and text. The snapshot
// function writes both outputs under one name, when a folder is set and a menu has been tracked.
constexpr COLORREF menu_frame = RGB(128, 128, 128);

Json::Value rect_value(const RECT& r) {
    Json::Value value(Json::arrayValue);
    for (LONG side : {r.left, r.top, r.right, r.bottom}) value.append(static_cast<Json::Int>(side));
    return value;
}

Json::Value point_value(LONG x, LONG y) {
    Json::Value value(Json::arrayValue);
    value.append(static_cast<Json::Int>(x));
    value.append(static_cast<Json::Int>(y));
    return value;
}

// Calls itself for the items of a submenu, so the JSON nests as the menus do. The "drawn" and
// "items" arrays are present even when empty.
Json::Value item_value(const menu_item& item) {
    Json::Value value;
    value["id"] = static_cast<Json::UInt64>(item.id);
    value["flags"] = static_cast<Json::UInt>(item.flags);
    value["text"] = facts::utf8(item.text);
    value["rect"] = rect_value(item.rect);
    Json::Value drawn(Json::arrayValue);
    for (const draw_call& call : item.drawn) {
        Json::Value entry;
        entry["op"] = call.op;
        entry["rect"] = rect_value(call.rect);
        // The text key is left out for calls that carry none, and the colour key appears just for
        // the two operations named below.
        if (!call.text.empty()) entry["text"] = facts::utf8(call.text);
        if (call.op == "FillRect" || call.op == "SetTextColor") entry["colour"] = static_cast<Json::UInt>(call.colour);
        drawn.append(entry);
    }
    value["drawn"] = drawn;
    Json::Value items(Json::arrayValue);
    for (const menu_item& child : item.items) items.append(item_value(child));
    value["items"] = items;
    return value;
}

// The items of `menu`: the top items, or those of the submenu whose title has that handle.
const std::vector<menu_item>* items_of(const std::vector<menu_item>& items, HMENU menu, HMENU top) {
    // Searches depth first and returns a pointer into the given tree, so the result lives no
    // longer than the menu record. The nested calls pass a null top handle, because this shortcut
    // is meant for the outermost list. Null means that no item leads to the handle; the JSON then
    // lists no ids and the picture skips that menu.
    if (menu == top) return &items;
    for (const menu_item& item : items) {
        if (!(item.flags & MF_POPUP)) continue;
        // For an item that opens a submenu, the id holds the submenu's handle.
        if (reinterpret_cast<HMENU>(item.id) == menu) return &item.items;
        if (const auto* found = items_of(item.items, menu, nullptr)) return found;
    }
    return nullptr;
}

// A plain item: a separator line, or its text (white on the highlight when hovered, grey when
// disabled) with an arrow for a submenu title.
void draw_plain(cairo_t* cr, const menu_item& item, bool hovered) {
    // A separator is one pixel high and stops 2 pixels short of both sides. With a top of 20 and a
    // bottom of 28 the middle is 24, and row 24 is filled.
    if (item.flags & MF_SEPARATOR) {
        const LONG middle = (item.rect.top + item.rect.bottom) / 2;
        painting::fill(cr, {item.rect.left + 2, middle, item.rect.right - 2, middle + 1}, menu_frame);
        return;
    }
    if (hovered) painting::fill(cr, item.rect, GetSysColor(COLOR_MENUHILIGHT));
    // Hovering is tested first, so a disabled item under the pointer is white on the highlight,
    // not grey.
    const COLORREF colour = hovered ? RGB(255, 255, 255)
                            : (item.flags & (MF_GRAYED | MF_DISABLED)) ? GetSysColor(COLOR_GRAYTEXT)
                                                                         : GetSysColor(COLOR_MENUTEXT);
    // The 12 pixels kept free on the right hold the submenu arrow. For an item that ends at 100
    // the text stops at 88 and the arrow runs from 91 to 95.
    const RECT text{item.rect.left + 8, item.rect.top, item.rect.right - 12, item.rect.bottom};
    painting::text(cr, item.text, text, DT_SINGLELINE | DT_VCENTER, menu_font(), colour);
    if (item.flags & MF_POPUP) {
        const double x = item.rect.right - 9, y = (item.rect.top + item.rect.bottom) / 2.0;
        cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + 4, y);
        cairo_line_to(cr, x, y + 4);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

std::string dump_menu_json() {
    const auto& menu = last_menu();
    // Without a tracked menu the output is the JSON literal null, which is still a valid document.
    if (!menu) return "null\n";
    Json::Value root;
    root["point"] = point_value(menu->point.x, menu->point.y);
    root["flags"] = static_cast<Json::UInt>(menu->flags);
    Json::Value items(Json::arrayValue);
    for (const menu_item& item : menu->items) items.append(item_value(item));
    root["items"] = items;
    Json::Value opened(Json::arrayValue);
    for (const opened_menu& each : menu->opened) {
        Json::Value value;
        value["position"] = point_value(each.position.x, each.position.y);
        // A size is written in the same form as a point: the width, then the height.
        value["size"] = point_value(each.size.cx, each.size.cy);
        value["selected"] = each.selected;
        // The items are looked up by handle, as the entry for an opened menu holds just its place,
        // size and selection.
        const auto* shown = items_of(menu->items, each.menu, menu->menu);
        Json::Value ids(Json::arrayValue);
        if (shown)
            for (const menu_item& item : *shown) ids.append(static_cast<Json::UInt64>(item.id));
        value["item_ids"] = ids;
        opened.append(value);
    }
    root["opened"] = opened;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, root) + "\n";
}

bool write_menu_png(const std::string& path) {
    const auto& menu = last_menu();
    if (!menu || menu->opened.empty()) return false;
    // The bounds start as an empty rectangle at the first menu's corner and grow over the rest, so
    // menus at negative screen positions are covered too.
    RECT bounds{menu->opened[0].position.x, menu->opened[0].position.y, menu->opened[0].position.x,
                menu->opened[0].position.y};
    for (const opened_menu& each : menu->opened) {
        bounds.left = std::min(bounds.left, each.position.x);
        bounds.top = std::min(bounds.top, each.position.y);
        // The extra pixel makes room for the frame, which is drawn one pixel wider and higher than
        // the menu. Menus of 80 by 60 at (100, 100) and of 50 by 40 at (178, 120) give bounds up
        // to (229, 161), so a picture of 129 by 61.
        bounds.right = std::max(bounds.right, each.position.x + each.size.cx + 1);
        bounds.bottom = std::max(bounds.bottom, each.position.y + each.size.cy + 1);
    }
    const int width = std::max<int>(1, bounds.right - bounds.left), height = std::max<int>(1, bounds.bottom - bounds.top);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    painting::fill(cr, {0, 0, width, height}, painting::nothing_drawn());
    for (const opened_menu& each : menu->opened) {
        const auto* items = items_of(menu->items, each.menu, menu->menu);
        if (!items) continue;
        cairo_save(cr);
        // Item rectangles count from their own menu's corner, so the origin moves there. In the
        // example above the second menu is drawn from (78, 20). Menus opened later cover earlier
        // ones where they overlap.
        cairo_translate(cr, each.position.x - bounds.left, each.position.y - bounds.top);
        painting::fill(cr, {0, 0, each.size.cx, each.size.cy}, GetSysColor(COLOR_MENU));
        for (std::size_t i = 0; i < items->size(); ++i) {
            const menu_item& item = (*items)[i];
            // A cairo clip can only shrink, so each item's clip is undone by the restore below.
            // Without that the second item would be cut to the first one's rectangle.
            cairo_save(cr);
            cairo_rectangle(cr, item.rect.left, item.rect.top, item.rect.right - item.rect.left,
                            item.rect.bottom - item.rect.top);
            cairo_clip(cr);
            // A replayed item shows what its recorded calls drew; the hover colours are applied to
            // plain items only.
            if (item.flags & MF_OWNERDRAW) painting::replay(cr, item.drawn);
            else draw_plain(cr, item, static_cast<int>(i) == each.selected);
            cairo_restore(cr);
        }
        // Drawn after the items and outside their clips, so that no item covers the frame.
        painting::frame(cr, {0, 0, each.size.cx + 1, each.size.cy + 1}, menu_frame);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

void snapshot_menu(const std::string& name) {
    // Runs before the tests below, so cut texts are noted even when no snapshot folder is set.
    note_cut_texts(name, cut_menu_texts());
    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    if (!given || !*given || !last_menu()) return;
    const std::filesystem::path folder = given;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(folder / (name + ".json"), std::ios::binary) << dump_menu_json();
    write_menu_png((folder / (name + ".png")).string());
}

}  // namespace ui
