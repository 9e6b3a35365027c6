// The picture of the host's graphics view: the document's geometry on visible levels and the
// temporary graphics drawn from the host stand-in's records, and the top-level windows that lie
// over the view.
#include "painting.h"
#include "window_facts.h"

#include <ui_snapshot.h>

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <torvane/geometry_standin.h>
#include <torvane/graphics_view.h>
#include <torvane/temp_graphics.h>
#include <torvane/views.h>

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace ui {

namespace {

// Turns the geometry and temporary graphics of the host's view into items with pixel points, and
// writes them as JSON text or as a PNG. Items are first gathered in world coordinates, then
// projected for the view's client size, and both outputs take the same projected list, so their
// points agree. The windows that overlap the view are collected separately and come after the
// items, in the picture painted over them. The snapshot function produces both outputs under one
// name, in a folder given by an environment variable, and does nothing without that folder or
// without a view.
struct graphics_item {
    std::string kind;  // point, line, arc; temporary line, arc or arrow
    long id;           // entity id, or temporary id
    int colour;
    int level;  // -1 for temporary graphics
    std::vector<P3D> world;
    std::vector<POINT> pixels;
};

// An arc's points in world coordinates: its centre, radius, start and sweep in its view.
std::vector<P3D> arc_points(const P3D& centre, double radius, double start, double sweep, int view)
{
    std::vector<P3D> points;
    // Both ends are included, so an arc gives 49 points for 48 chords. With start 0 and sweep pi,
    // point 24 lies at pi/2 and point 48 at pi; a full sweep ends where it began, which closes the
    // outline.
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double angle = start + sweep * i / steps;
        P3D p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z};
        // The circle is laid out in the x and y of the arc's own view at the centre's z, and the
        // point is then converted in place. Each point needs this, because an arc drawn in another
        // view need not be a circle in world x and y.
        view_to_world_pt(p, view);
        points.push_back(p);
    }
    return points;
}

bool level_visible(int number)
{
    for (const auto& level : host::levels())
        if (level.number == number)
            return level.visible;
    return true;  // a level never made is the host's default, shown
}

std::vector<graphics_item> world_items()
{
    std::vector<graphics_item> items;
    // Walks the host's linked list of entities. Those on hidden levels and those of a type other
    // than point, line or arc give no item.
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next) {
        const ent_header& h = entry->e.h;
        if (!level_visible(h.level))
            continue;
        if (h.type == host::entity_point)
            items.push_back({"point", h.id, h.color, h.level, {entry->e.u.pt.position}, {}});
        else if (h.type == host::entity_line)
            items.push_back({"line", h.id, h.color, h.level, {entry->e.u.ln.start, entry->e.u.ln.end}, {}});
        else if (h.type == host::entity_arc) {
            const ent_arc_data& a = entry->e.u.arc;
            items.push_back({"arc", h.id, h.color, h.level, arc_points(a.centre, a.radius, a.start_angle, a.sweep, a.view), {}});
        }
    }
    // Temporary graphics have no level to hide them. The level -1 marks them, and the JSON output
    // relies on it to choose between the "entity" and "temporary" keys.
    for (const auto& item : host::temp_graphics::items()) {
        const int colour = item.colour.value_or(0);
        // The points are read with at(), so a record with fewer points than its kind needs throws
        // instead of reading past the end. A line needs two points and an arc three, the third
        // being its centre.
        if (item.kind == host::temp_graphics::kind::line)
            items.push_back({"temporary_line", item.id, colour, -1, {item.points.at(0), item.points.at(1)}, {}});
        else if (item.kind == host::temp_graphics::kind::arc)
            items.push_back({"temporary_arc", item.id, colour, -1,
                             arc_points(item.points.at(2), item.radius, item.start_angle, item.sweep, item.view), {}});
        else {
            // Any kind other than line and arc lands here and becomes a plain segment from the
            // arrow's point back against its direction, without a head. A point (10, 5) with
            // direction (1, 0) and size 4 gives a segment to (6, 5); a size of zero or less counts
            // as 1.
            const P3D& p = item.points.at(0);
            const double size = item.size > 0 ? item.size : 1.0;
            items.push_back({"temporary_arrow", item.id, colour, -1,
                             {p, P3D{p.x - item.direction.x * size, p.y - item.direction.y * size, p.z}}, {}});
        }
    }
    return items;
}

// The items with their pixel points in a view of `size`: through the linear view mapping when
// it is on, else fitted to what is drawn with a margin of 20 pixels.
std::vector<graphics_item> projected_items(SIZE size)
{
    std::vector<graphics_item> items = world_items();
    // World units per pixel. A value above zero means that the mapping is on and the centre read
    // below is used; otherwise both the scale and the centre are replaced by the fitted ones.
    double units = host::events::view_mapping();
    double centre[2] = {0, 0};
    get_wk_center(centre);
    if (units <= 0) {
        double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const auto& item : items)
            for (const P3D& p : item.world) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        // The limits are still crossed when there was no point to measure. A box from -1 to 1 then
        // stands in, so that the scale and centre stay finite.
        if (x0 > x1) {
            x0 = y0 = -1;
            x1 = y1 = 1;
        }
        // The floor of 1e-9 keeps the scale above zero when everything lies on one point, since
        // the projection below divides by it.
        const double span = std::max({x1 - x0, y1 - y0, 1e-9});
        // The larger world extent is fitted to the smaller side of the view, so the drawing fits
        // both ways. A view of 640 by 440 with a span of 200 gives 200 / 400 = 0.5 units per
        // pixel. The lower bound of 1 covers views of 40 pixels or less.
        units = span / std::max<double>(1, std::min(size.cx, size.cy) - 40);
        centre[0] = (x0 + x1) / 2;
        centre[1] = (y0 + y1) / 2;
    }
    // World y grows upwards and pixel rows grow downwards, hence the minus for y. At 0.5 units per
    // pixel in a view 640 wide, a point 100 units right of the centre lands at 320 + 200 = 520.
    for (auto& item : items)
        for (const P3D& p : item.world)
            item.pixels.push_back({static_cast<LONG>(std::lround(size.cx / 2.0 + (p.x - centre[0]) / units)),
                                   static_cast<LONG>(std::lround(size.cy / 2.0 - (p.y - centre[1]) / units))});
    return items;
}

// Null when the host has no graphics view; both outputs and the snapshot function test for that
// before they use the handle.
HWND graphics_window()
{
    const CWnd* view = host::ui::graphics_view();
    return view ? view->GetSafeHwnd() : nullptr;
}

// The visible windows that are not child windows (pop-ups, wherever they sit in the window
// tree), other than the main window, that lie over the view; the top-level windows in creation
// order, each followed by the pop-ups below it.
void collect_windows_over(HWND parent, const RECT& view, HWND main, std::vector<HWND>& over)
{
    for (HWND w : facts::children(parent)) {
        // A window that fails these tests is still searched below, because a pop-up may hang under
        // a hidden window, a child window or the main window itself. A window is added before its
        // descendants, so they are painted over it.
        if (w != main && IsWindowVisible(w) && !(GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD)) {
            RECT r, common;
            GetWindowRect(w, &r);
            if (IntersectRect(&common, &r, &view))
                over.push_back(w);
        }
        collect_windows_over(w, view, main, over);
    }
}

std::vector<HWND> windows_over(const RECT& view)
{
    std::vector<HWND> over;
    const HWND main = host::ui::main_window()->GetSafeHwnd();
    // Starts from the first sibling of the main window and so covers the whole top level. The main
    // window is left out of the result, but its descendants are searched.
    for (HWND top = GetWindow(main, GW_HWNDFIRST); top; top = GetWindow(top, GW_HWNDNEXT)) {
        if (top != main && IsWindowVisible(top)) {
            RECT r, common;
            GetWindowRect(top, &r);
            if (IntersectRect(&common, &r, &view))
                over.push_back(top);
        }
        collect_windows_over(top, view, main, over);
    }
    return over;
}

SIZE view_size(HWND view)
{
    RECT client;
    GetClientRect(view, &client);
    // The client rectangle starts at (0, 0), so its right and bottom are the size. The minimum of
    // 1 gives an image surface with an area even for a collapsed view.
    return {std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom)};
}

}  // namespace

std::string dump_graphics_json()
{
    const HWND view = graphics_window();
    Json::Value root(Json::objectValue);
    if (!view)
        return "{}\n";
    const SIZE size = view_size(view);
    root["width"] = static_cast<int>(size.cx);
    root["height"] = static_cast<int>(size.cy);
    root["items"] = Json::Value(Json::arrayValue);
    for (const auto& item : projected_items(size)) {
        Json::Value j(Json::objectValue);
        j["kind"] = item.kind;
        j[item.level >= 0 ? "entity" : "temporary"] = static_cast<Json::Int64>(item.id);
        j["colour"] = item.colour;
        if (item.level >= 0)
            j["level"] = item.level;
        for (const POINT& p : item.pixels) {
            Json::Value point(Json::arrayValue);
            point.append(static_cast<int>(p.x));
            point.append(static_cast<int>(p.y));
            j["points"].append(point);
        }
        root["items"].append(j);
    }
    RECT rect;
    GetWindowRect(view, &rect);
    root["windows"] = Json::Value(Json::arrayValue);
    for (HWND w : windows_over(rect)) {
        RECT r;
        GetWindowRect(w, &r);
        Json::Value j(Json::objectValue);
        std::string text;
        // Characters from 128 up become a question mark, which keeps the text plain ASCII.
        for (const wchar_t c : shown_text(w))
            text.push_back(c < 128 ? static_cast<char>(c) : '?');
        j["text"] = text;
        // Left, top, right and bottom are measured from the corner of the view's window rectangle.
        // A view at (100, 50) with a window from (150, 80) to (250, 130) over it gives 50, 30,
        // 150, 80.
        j["rect"].append(static_cast<int>(r.left - rect.left));
        j["rect"].append(static_cast<int>(r.top - rect.top));
        j["rect"].append(static_cast<int>(r.right - rect.left));
        j["rect"].append(static_cast<int>(r.bottom - rect.top));
        root["windows"].append(j);
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return Json::writeString(builder, root) + "\n";
}

bool write_graphics_png(const std::string& path)
{
    const HWND view = graphics_window();
    if (!view)
        return false;
    const SIZE size = view_size(view);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
    cairo_t* cr = cairo_create(surface);
    painting::fill(cr, {0, 0, size.cx, size.cy}, RGB(20, 24, 32));
    cairo_set_line_width(cr, 1.5);
    for (const auto& item : projected_items(size)) {
        const COLORREF c = host::ui::colour_of(item.colour);
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        // A single pixel point can't be stroked as a path, so it becomes a dot of radius 3. The
        // other items are joined into one open line, moved by half a pixel to run through pixel
        // centres.
        if (item.pixels.size() == 1) {
            cairo_arc(cr, item.pixels[0].x, item.pixels[0].y, 3, 0, 2 * M_PI);
            cairo_fill(cr);
            continue;
        }
        cairo_move_to(cr, item.pixels[0].x + 0.5, item.pixels[0].y + 0.5);
        for (std::size_t i = 1; i < item.pixels.size(); ++i)
            cairo_line_to(cr, item.pixels[i].x + 0.5, item.pixels[i].y + 0.5);
        cairo_stroke(cr);
    }
    // The items' pixels count from the client area's corner, so the windows are placed from that
    // same screen point.
    POINT origin{0, 0};
    ClientToScreen(view, &origin);
    RECT rect;
    GetWindowRect(view, &rect);
    // Smoothing is switched off only after the geometry is stroked: lines and arcs come out
    // smooth, the windows over them with hard pixel edges.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (HWND w : windows_over(rect))
        painting::window(cr, w, origin, {0, 0, size.cx, size.cy});
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

void snapshot_graphics(const std::string& name)
{
    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    if (!given || !*given || !graphics_window())
        return;
    const std::filesystem::path folder = given;
    // With the error code, a folder that can't be made doesn't throw. The results of both writes
    // are dropped as well, so a failed snapshot passes silently.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(folder / (name + ".json"), std::ios::binary) << dump_graphics_json();
    write_graphics_png((folder / (name + ".png")).string());
}

}  // namespace ui
