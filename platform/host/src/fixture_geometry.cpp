// The "host", "levels", "views", "planes", "surfaces", "entities" and "axis_combinations"
// sections.
#include "fixture.h"

#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/levels.h>
#include <torvane/main_attributes.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <set>

namespace host {
namespace {

// The index of a name is the plane type number that planes_control::active and set_active take, so
// the order matters. load_planes searches the table by name, and save_planes indexes it by type.
const char* const plane_type_names[] = {"tool", "construction", "graphics", "wcs"};
constexpr double radians_per_degree = std::numbers::pi / 180;

double to_radians(double degrees) { return degrees * radians_per_degree; }

// Degrees, rounded to 1e-9 when that still gives back the same radians.
double to_degrees(double radians)
{
    // The rounding hides division noise, so an angle that was typed as 90 is written as 90. It is
    // kept only if it converts back to the identical double. For 0.1 radians the quotient is about
    // 5.729577951308232, which rounds to 5.729577951 and converts back to slightly less than 0.1,
    // so the unrounded quotient is returned. entity_value compares records byte for byte, so even
    // a change in the last bit would push an arc or a cylinder into the raw form.
    const double degrees = radians / radians_per_degree;
    const double rounded = std::round(degrees * 1e9) / 1e9;
    return to_radians(rounded) == radians ? rounded : degrees;
}

}  // namespace

// Has external linkage, unlike most helpers here, because it stands between two anonymous
// namespaces. Exactly three elements are required, and each one is read under its own element path
// so that an error points at the coordinate and not just at the array.
P3D read_point(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    context.array(value, path);
    if (value.size() != 3)
        context.fail(path, "expected three numbers");
    // The size check above must come first: the loop indexes elements 0 to 2 without looking at
    // the size again, and relies on fail not returning.
    P3D p{};
    for (Json::ArrayIndex i = 0; i < 3; ++i)
        p[static_cast<int>(i)] = context.number(value[i], element_path(path, i));
    return p;
}

// The inverse of read_point: always an array of three numbers in index order, with no rounding
// applied here.
Json::Value point_value(const P3D& p)
{
    Json::Value value(Json::arrayValue);
    for (int i = 0; i < 3; ++i)
        value.append(p[i]);
    return value;
}

namespace {

// Each of the three elements is a row and goes through read_point, so a row of the wrong length is
// reported under that row's path. matrix_value writes the rows in the same order.
Matrix33 read_matrix(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    context.array(value, path);
    if (value.size() != 3)
        context.fail(path, "expected three rows");
    return Matrix33(read_point(value[0], element_path(path, 0), context),
                    read_point(value[1], element_path(path, 1), context),
                    read_point(value[2], element_path(path, 2), context));
}

Json::Value matrix_value(const Matrix33& m)
{
    Json::Value value(Json::arrayValue);
    for (int r = 0; r < 3; ++r)
        value.append(point_value(m[r]));
    return value;
}

// [min, max].
void read_range(const Json::Value& value, const std::string& path, const fixture_context& context, double& min,
                double& max)
{
    context.array(value, path);
    if (value.size() != 2)
        context.fail(path, "expected [min, max]");
    min = context.number(value[0], element_path(path, 0));
    max = context.number(value[1], element_path(path, 1));
    // Equal bounds are accepted, so [5, 5] is a valid empty-width range while [5, 4] is refused.
    // By this point min and max have already been written to the caller's variables, so a failing
    // read can leave them changed.
    if (min > max)
        context.fail(path, "min is above max");
}

Json::Value range_value(double min, double max)
{
    Json::Value value(Json::arrayValue);
    value.append(min);
    value.append(max);
    return value;
}

// All three keys are optional, and a missing one keeps the value-initialized default of the
// struct. It does not fall back to main_attrib: an entity that gives only "width" gets the default
// style and point style, and main_attrib applies only when the whole "attributes" object is
// absent.
attributes read_attributes(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    context.object(value, path, {"width", "style", "point_style"});
    attributes a{};
    if (value.isMember("width"))
        a.width = context.number(value["width"], member_path(path, "width"));
    if (value.isMember("style"))
        a.style = static_cast<std::uint32_t>(context.integer(value["style"], member_path(path, "style")));
    if (value.isMember("point_style"))
        a.point_style = context.integer(value["point_style"], member_path(path, "point_style"));
    return a;
}

// Writes all three keys every time, so reading the object back never depends on the defaults in
// read_attributes.
Json::Value attributes_value(const attributes& a)
{
    Json::Value value(Json::objectValue);
    value["width"] = a.width;
    value["style"] = static_cast<Json::Int>(a.style);
    value["point_style"] = a.point_style;
    return value;
}

// Callers cast the result to unsigned char. The range check is what keeps that cast lossless:
// without it, 300 would silently become 44.
int read_color(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    const int color = context.integer(value, path);
    if (color < 0 || color > 255)
        context.fail(path, "expected a colour from 0 to 255");
    return color;
}

// --- host settings -------------------------------------------------------------------------

void load_host(const Json::Value& value, const fixture_context& context)
{
    // Only keys that are present change anything; the other settings keep the value they had
    // before the load. The main colour, level and attributes set here are the defaults that
    // read_geometry uses for entities, so this section has to be applied before the entities are
    // read.
    const std::string path = "$.host";
    context.object(value, path, {"user_folder", "metric", "main_color", "main_level", "main_attributes"});
    if (value.isMember("user_folder"))
        settings().user_folder = context.path(value["user_folder"], member_path(path, "user_folder"));
    if (value.isMember("metric"))
        settings().metric = context.boolean(value["metric"], member_path(path, "metric"));
    if (value.isMember("main_color"))
        main_color = static_cast<unsigned char>(read_color(value["main_color"], member_path(path, "main_color"), context));
    if (value.isMember("main_level"))
        main_level = context.integer(value["main_level"], member_path(path, "main_level"));
    if (value.isMember("main_attributes"))
        main_attrib = read_attributes(value["main_attributes"], member_path(path, "main_attributes"), context);
}

Json::Value save_host()
{
    Json::Value value(Json::objectValue);
    // The folder is optional, and its key is left out when it is unset. The remaining settings are
    // written unconditionally, so the saved section pins them down even when they have their usual
    // values.
    if (settings().user_folder)
        value["user_folder"] = to_utf8(*settings().user_folder);
    value["metric"] = settings().metric;
    value["main_color"] = main_color;
    value["main_level"] = main_level;
    value["main_attributes"] = attributes_value(main_attrib);
    return value;
}

// --- levels and views ----------------------------------------------------------------------

void load_levels(const Json::Value& list, const fixture_context& context)
{
    const std::string path = "$.levels";
    context.array(list, path);
    // Holds the numbers seen in this list only, so naming a level that already exists in the
    // document is allowed and just renames it.
    std::set<int> numbers;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string at = element_path(path, i);
        context.object(list[i], at, {"number", "name", "visible"}, {"number"});
        const int number = context.integer(list[i]["number"], member_path(at, "number"));
        // insert reports false in second when the number was already there, which tests and
        // records the number in one step.
        if (!numbers.insert(number).second)
            context.fail(member_path(at, "number"), "level " + std::to_string(number) + " is listed twice");
        // A level without a "name" is still registered, with an empty name. Visibility is
        // different: without the "visible" key it is not touched at all.
        const std::wstring name = list[i].isMember("name") ? context.text(list[i]["name"], member_path(at, "name")) : L"";
        SetLevelName(number, name.c_str());
        if (list[i].isMember("visible"))
            set_level_visible(number, context.boolean(list[i]["visible"], member_path(at, "visible")));
    }
}

Json::Value save_levels()
{
    Json::Value list(Json::arrayValue);
    for (const level& l : levels()) {
        Json::Value value(Json::objectValue);
        value["number"] = l.number;
        value["name"] = to_utf8(l.name);
        value["visible"] = l.visible;
        list.append(value);
    }
    return list;
}

// Each view is registered as soon as it is read, so entries before a failing one stay in place.
// Planes and arcs refer to views by number through read_view, which is why this section is loaded
// before them.
void load_views(const Json::Value& list, const fixture_context& context)
{
    const std::string path = "$.views";
    context.array(list, path);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string at = element_path(path, i);
        context.object(list[i], at, {"number", "matrix"}, {"number", "matrix"});
        const int number = context.integer(list[i]["number"], member_path(at, "number"));
        if (number < 8)
            context.fail(member_path(at, "number"), "views 1 to 7 are the standard views; a document's own start at 8");
        // The check is against the live view table, not a set local to this call. With two entries
        // numbered 8, the first is stored by set_view and the second is then found here. A view 8
        // that was present before the load would be refused in the same way.
        if (views().count(number) != 0)
            context.fail(member_path(at, "number"), "view " + std::to_string(number) + " is listed twice");
        set_view(number, read_matrix(list[i]["matrix"], member_path(at, "matrix"), context));
    }
}

Json::Value save_views()
{
    Json::Value list(Json::arrayValue);
    for (const auto& [number, matrix] : views()) {
        // load_views refuses numbers below 8, so writing the standard views would produce a
        // document that cannot be loaded again.
        if (number < 8)
            continue;
        Json::Value value(Json::objectValue);
        value["number"] = number;
        value["matrix"] = matrix_value(matrix);
        list.append(value);
    }
    return list;
}

// Returns the number itself, not the matrix, once it is known to be registered. The result
// therefore depends on which views have been loaded so far.
int read_view(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    const int view = context.integer(value, path);
    if (views().count(view) == 0)
        context.fail(path, "unknown view " + std::to_string(view));
    return view;
}

// --- planes --------------------------------------------------------------------------------

void load_planes(const Json::Value& list, const fixture_context& context)
{
    const std::string path = "$.planes";
    context.array(list, path);
    // An empty list leaves the current planes as they are. It also protects the code below, where
    // planes.front() needs at least one element.
    if (list.empty())
        return;
    std::vector<Plane> planes;
    std::set<long> ids;
    // One plane id per plane type, in the order of plane_type_names. Zero means that no plane has
    // claimed the type, which is unambiguous because ids must be above 0.
    long active[4] = {0, 0, 0, 0};
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& value = list[i];
        const std::string at = element_path(path, i);
        context.object(value, at,
                       {"id", "name", "second_name", "type", "view", "matrix", "origin", "work_offset", "mill_turn",
                        "active"},
                       {"id", "name"});
        plane_values plane;
        plane.id = context.integer(value["id"], member_path(at, "id"));
        if (plane.id <= 0)
            context.fail(member_path(at, "id"), "expected an id above 0");
        if (!ids.insert(plane.id).second)
            context.fail(member_path(at, "id"), "plane " + std::to_string(plane.id) + " is listed twice");
        plane.name = context.text(value["name"], member_path(at, "name"));
        if (value.isMember("second_name"))
            plane.second_name = context.text(value["second_name"], member_path(at, "second_name"));
        if (value.isMember("type"))
            plane.type = context.integer(value["type"], member_path(at, "type"));
        // Either key alone is enough, because the other value is derived from it below. Both may
        // be given together.
        if (!value.isMember("view") && !value.isMember("matrix"))
            context.fail(at, "a plane needs a view or a matrix");
        // With a view only, the matrix is taken from that view. With a matrix only, the view
        // number is looked up from the matrix. With both, the view number is kept as given and the
        // explicit matrix replaces the one just fetched, so the order of these two blocks matters.
        // save_planes writes both, which lets a plane whose matrix differs from its view's survive
        // a save and load.
        if (value.isMember("view")) {
            plane.view = read_view(value["view"], member_path(at, "view"), context);
            get_view_matrix(plane.view, plane.matrix);
        }
        if (value.isMember("matrix")) {
            plane.matrix = read_matrix(value["matrix"], member_path(at, "matrix"), context);
            if (!value.isMember("view"))
                plane.view = Hvn::Globals::Planes::GetPlanes().GetShortViewNo(plane.matrix, true);
        }
        if (value.isMember("origin"))
            plane.origin = read_point(value["origin"], member_path(at, "origin"), context);
        if (value.isMember("work_offset"))
            plane.work_offset = context.integer(value["work_offset"], member_path(at, "work_offset"));
        if (value.isMember("mill_turn"))
            plane.mill_turn = context.boolean(value["mill_turn"], member_path(at, "mill_turn"));
        if (value.isMember("active")) {
            const std::string active_path = member_path(at, "active");
            context.array(value["active"], active_path);
            for (Json::ArrayIndex k = 0; k < value["active"].size(); ++k) {
                const std::string name = to_utf8(context.text(value["active"][k], element_path(active_path, k)));
                int type = 0;
                // Leaves type at 4 when no name matches, so 4 has to be caught before it is used
                // as an index into active.
                while (type < 4 && name != plane_type_names[type])
                    ++type;
                if (type == 4)
                    context.fail(element_path(active_path, k),
                                 "unknown plane type '" + name + "' (tool, construction, graphics or wcs)");
                // One plane may be active for several types, but each type may be claimed once.
                // The test also fires when the same plane repeats a name in its own list.
                if (active[type] != 0)
                    context.fail(element_path(active_path, k), "the " + name + " plane is named twice");
                active[type] = plane.id;
            }
        }
        planes.emplace_back(plane);
    }
    // Types that nobody claimed go to plane 1 if it is listed, otherwise to the first plane in the
    // list. With planes 5 and 7, where 7 is active for "tool", the tool plane becomes 7 and the
    // other three types become 5. This must be worked out before the vector is moved from on the
    // next line.
    const long fallback = ids.count(1) != 0 ? 1 : planes.front().GetLongID();
    // The new planes are installed first, so that the ids handed to set_active belong to planes
    // that are already in the list.
    planes_control::set_planes(std::move(planes));
    for (int type = 0; type < 4; ++type)
        planes_control::set_active(type, active[type] != 0 ? active[type] : fallback);
}

// Tells whether the planes are exactly the set that standard_planes() builds, with plane 1 active
// for all four types. Planes are compared pairwise in list order, so the same planes in another
// order count as changed. The size test comes first because the iterator s advances in step with
// the loop without an end check of its own.
bool standard_planes_only()
{
    const std::vector<Plane> standard = standard_planes();
    const std::list<Plane>& planes = planes_control::planes();
    if (planes.size() != standard.size())
        return false;
    auto s = standard.begin();
    for (const Plane& p : planes) {
        const plane_values& a = p.values();
        const plane_values& b = (s++)->values();
        // The origin is compared as bytes, which is stricter than comparing numbers: -0.0 and 0.0
        // count as different, and the planes are then written out in full.
        if (a.id != b.id || a.type != b.type || a.name != b.name || a.second_name != b.second_name ||
            a.matrix != b.matrix || std::memcmp(&a.origin, &b.origin, sizeof a.origin) != 0 ||
            a.work_offset != b.work_offset || a.view != b.view || a.mill_turn != b.mill_turn)
            return false;
    }
    for (int type = 0; type < 4; ++type)
        if (planes_control::active(type) != 1)
            return false;
    return true;
}

Json::Value save_planes()
{
    Json::Value list(Json::arrayValue);
    // An empty list stands for the standard planes. save_geometry_sections drops empty lists, so
    // the key disappears and a later load does not touch the planes.
    if (standard_planes_only())
        return list;
    for (const Plane& p : planes_control::planes()) {
        const plane_values& plane = p.values();
        Json::Value value(Json::objectValue);
        value["id"] = static_cast<Json::Int>(plane.id);
        value["name"] = to_utf8(plane.name);
        if (!plane.second_name.empty())
            value["second_name"] = to_utf8(plane.second_name);
        value["type"] = plane.type;
        value["view"] = plane.view;
        value["matrix"] = matrix_value(plane.matrix);
        value["origin"] = point_value(plane.origin);
        value["work_offset"] = plane.work_offset;
        if (plane.mill_turn)
            value["mill_turn"] = true;
        Json::Value active(Json::arrayValue);
        // Turns the lookup around: the active plane is stored per type, while the document lists
        // the types under each plane. A plane that is active for nothing gets no "active" key.
        for (int type = 0; type < 4; ++type)
            if (planes_control::active(type) == plane.id)
                active.append(plane_type_names[type]);
        if (!active.empty())
            value["active"] = active;
        list.append(value);
    }
    return list;
}

// --- surfaces ------------------------------------------------------------------------------

surf_type read_surface_definition(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    // The first check accepts the keys of both kinds, since the kind is not known yet; forbid and
    // require then narrow them down. "name" is accepted because load_surfaces passes the whole
    // list entry, but it is not used here, so a surface given in place may carry one without
    // effect.
    context.object(value, path,
                   {"name", "kind", "reversed", "origin", "u_axis", "v_axis", "u", "v", "axis", "start_direction",
                    "radius", "angles", "length"},
                   {"kind", "origin"});
    surf_type s{};
    const std::wstring kind = context.text(value["kind"], member_path(path, "kind"));
    if (value.isMember("reversed") && context.boolean(value["reversed"], member_path(path, "reversed")))
        s.flags |= surface_reversed;
    s.origin = read_point(value["origin"], member_path(path, "origin"), context);
    // Refuses a key that is valid for the other kind, such as "radius" on a plane, so that it is
    // reported and not silently ignored.
    const auto forbid = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            if (value.isMember(key))
                context.fail(member_path(path, key), "unknown key for a surface of this kind");
    };
    // Covers the keys that only one kind needs. It runs before the values are read, so a missing
    // key is reported as missing and not as a value of the wrong type.
    const auto require = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            if (!value.isMember(key))
                context.fail(member_path(path, key), "missing required value");
    };
    if (kind == L"plane") {
        forbid({"axis", "start_direction", "radius", "angles", "length"});
        require({"u_axis", "v_axis", "u", "v"});
        s.kind = surface_plane;
        s.u_axis = read_point(value["u_axis"], member_path(path, "u_axis"), context);
        s.v_axis = read_point(value["v_axis"], member_path(path, "v_axis"), context);
        read_range(value["u"], member_path(path, "u"), context, s.umin, s.umax);
        read_range(value["v"], member_path(path, "v"), context, s.vmin, s.vmax);
    } else if (kind == L"cylinder") {
        forbid({"u_axis", "v_axis", "u", "v"});
        require({"axis", "start_direction", "radius", "angles", "length"});
        s.kind = surface_cylinder;
        // A cylinder shares its fields with a plane: v_axis holds the axis, u_axis the direction
        // where the angles start, u the angle range and v the length range. surface_value has to
        // use the same mapping in reverse.
        s.v_axis = read_point(value["axis"], member_path(path, "axis"), context);
        s.u_axis = read_point(value["start_direction"], member_path(path, "start_direction"), context);
        s.radius = context.number(value["radius"], member_path(path, "radius"));
        // The document gives angles in degrees and the record holds radians. The min and max check
        // is done on the degrees, and [0, 180] then ends up as umin 0 and umax pi.
        double from = 0, to = 0;
        read_range(value["angles"], member_path(path, "angles"), context, from, to);
        s.umin = to_radians(from);
        s.umax = to_radians(to);
        read_range(value["length"], member_path(path, "length"), context, s.vmin, s.vmax);
    } else {
        context.fail(member_path(path, "kind"), "unknown surface kind (plane or cylinder)");
    }
    return s;
}

// Every kind other than a cylinder is written as a plane. This does not lose a record of some
// other kind, because reading the result back gives surface_plane, the bytes differ and
// entity_value chooses the raw form.
Json::Value surface_value(const surf_type& s)
{
    Json::Value value(Json::objectValue);
    value["origin"] = point_value(s.origin);
    if (s.flags & surface_reversed)
        value["reversed"] = true;
    if (s.kind == surface_cylinder) {
        value["kind"] = "cylinder";
        value["axis"] = point_value(s.v_axis);
        value["start_direction"] = point_value(s.u_axis);
        value["radius"] = s.radius;
        value["angles"] = range_value(to_degrees(s.umin), to_degrees(s.umax));
        value["length"] = range_value(s.vmin, s.vmax);
    } else {
        value["kind"] = "plane";
        value["u_axis"] = point_value(s.u_axis);
        value["v_axis"] = point_value(s.v_axis);
        value["u"] = range_value(s.umin, s.umax);
        value["v"] = range_value(s.vmin, s.vmax);
    }
    return value;
}

using surface_names = std::map<std::wstring, surf_type>;

// Builds the lookup table for names used by entities. The surfaces themselves are not inserted
// into the document, so one that no entity refers to has no further effect.
surface_names load_surfaces(const Json::Value& list, const fixture_context& context)
{
    const std::string path = "$.surfaces";
    context.array(list, path);
    surface_names names;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string at = element_path(path, i);
        // The name is checked here because read_surface_definition allows the key but does not
        // demand it. The isObject test must come first, since isMember may only be asked of an
        // object or a null value.
        if (!list[i].isObject() || !list[i].isMember("name"))
            context.fail(member_path(at, "name"), "missing required value");
        const std::wstring name = context.text(list[i]["name"], member_path(at, "name"));
        if (names.count(name) != 0)
            context.fail(member_path(at, "name"), "surface '" + to_utf8(name) + "' is listed twice");
        names[name] = read_surface_definition(list[i], at, context);
    }
    return names;
}

// A surface named in the "surfaces" section, or given in place.
surf_type read_surface_reference(const Json::Value& value, const std::string& path, const surface_names& names,
                                 const fixture_context& context)
{
    // An object is a definition in place, and anything else has to be text that names a loaded
    // surface. The result is a copy, so several entities or faces can use one name and each holds
    // its own data.
    if (value.isObject())
        return read_surface_definition(value, path, context);
    const std::wstring name = context.text(value, path);
    const auto found = names.find(name);
    if (found == names.end())
        context.fail(path, "unknown surface '" + to_utf8(name) + "'");
    return found->second;
}

// --- entities ------------------------------------------------------------------------------

ent blank(std::int32_t type)
{
    // The memset clears padding and the unused part of the union as well, which brace
    // initialization does not promise. entity_value and axis_combination_value compare whole
    // records with memcmp, and stray bytes there would make equal records look different.
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = type;
    return record;
}

// The geometry of a line or an arc given readably (the keys of their entity types).
ent_line_data read_line(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    return {read_point(value["start"], member_path(path, "start"), context),
            read_point(value["end"], member_path(path, "end"), context)};
}

ent_arc_data read_arc(const Json::Value& value, const std::string& path, const fixture_context& context)
{
    // The view must already be registered, so arcs depend on load_views having run. Angles are
    // degrees in the document and radians in the record. The sweep may have either sign, as no
    // range is checked here.
    ent_arc_data arc{};
    arc.view = read_view(value["view"], member_path(path, "view"), context);
    arc.centre = read_point(value["centre"], member_path(path, "centre"), context);
    arc.radius = context.number(value["radius"], member_path(path, "radius"));
    arc.start_angle = to_radians(context.number(value["start_angle"], member_path(path, "start_angle")));
    arc.sweep = to_radians(context.number(value["sweep"], member_path(path, "sweep")));
    return arc;
}

// Fills an object that the caller owns and may extend, because the same form serves a line entity
// and a line edge of a solid. It sets "type" as well.
void write_line(Json::Value& value, const ent_line_data& line)
{
    value["type"] = "line";
    value["start"] = point_value(line.start);
    value["end"] = point_value(line.end);
}

void write_arc(Json::Value& value, const ent_arc_data& arc)
{
    value["type"] = "arc";
    value["view"] = arc.view;
    value["centre"] = point_value(arc.centre);
    value["radius"] = arc.radius;
    value["start_angle"] = to_degrees(arc.start_angle);
    value["sweep"] = to_degrees(arc.sweep);
}

// A solid's tag of 0 or more, not used before by one of its faces or edges.
int read_solid_tag(const Json::Value& value, const std::string& path, std::set<int>& tags,
                   const fixture_context& context)
{
    // The set is shared by all faces and edges of one solid, so a face and an edge cannot both
    // have tag 3. A negative tag is refused before it reaches the set. The number returned is
    // relative to the body; callers add body_tag to it.
    const int tag = context.integer(value, path);
    if (tag < 0 || !tags.insert(tag).second)
        context.fail(path, "expected a tag of 0 or more, not used before by a face or an edge");
    return tag;
}

// A solid's edges: a tag and a line or an arc each.
void read_solid_edges(const Json::Value& edges, const std::string& path, std::set<int>& tags, ent_solid_data& solid,
                      const fixture_context& context)
{
    context.array(edges, path);
    // The edges go into a fixed array inside the record, so the count has to be checked before the
    // loop writes to solid.edges[i].
    if (edges.size() > solid_edge_capacity)
        context.fail(path, "at most " + std::to_string(solid_edge_capacity) + " edges");
    for (Json::ArrayIndex i = 0; i < edges.size(); ++i) {
        const std::string at = element_path(path, i);
        const Json::Value& value = edges[i];
        if (!value.isObject() || !value.isMember("type"))
            context.fail(member_path(at, "type"), "missing required value");
        // The type is read before the key check because the permitted keys depend on it: "radius"
        // is fine on an arc edge and an unknown key on a line edge.
        const std::wstring type = context.text(value["type"], member_path(at, "type"));
        solid_edge& edge = solid.edges[i];
        if (type == L"line") {
            context.object(value, at, {"tag", "type", "start", "end"}, {"tag", "start", "end"});
            edge.type = entity_line;
            edge.curve.ln = read_line(value, at, context);
        } else if (type == L"arc") {
            context.object(value, at, {"tag", "type", "view", "centre", "radius", "start_angle", "sweep"},
                           {"tag", "view", "centre", "radius", "start_angle", "sweep"});
            edge.type = entity_arc;
            edge.curve.arc = read_arc(value, at, context);
        } else {
            context.fail(member_path(at, "type"), "unknown edge type (line or arc)");
        }
        // Tags are stored as absolute numbers: with body_tag 1000, an edge listed with tag 3 is
        // stored as 1003. geometry_value subtracts body_tag again. The body tag must therefore be
        // set in the solid before this function is called.
        edge.tag = solid.body_tag + read_solid_tag(value["tag"], member_path(at, "tag"), tags, context);
    }
    solid.edge_count = static_cast<std::int32_t>(edges.size());
}

// An entity given readably.
ent read_geometry(const Json::Value& value, const std::string& path, const surface_names& names,
                  const fixture_context& context)
{
    // The type selects a branch that checks the keys, starts from a zeroed record and fills one
    // member of the union. The header fields common to all types are filled in afterwards. Nothing
    // is inserted here, which is what lets entity_value call this as a trial run while saving.
    if (!value.isObject() || !value.isMember("type"))
        context.fail(member_path(path, "type"), "missing required value");
    const std::wstring type = context.text(value["type"], member_path(path, "type"));
    const std::initializer_list<const char*> common = {"type", "id", "color", "level", "attributes"};
    // Checks in two passes: first that each key present is common, own or optional, then that each
    // own key is there. "type" is already known to be present, and the other common keys may be
    // missing, since they have defaults.
    const auto keys = [&](std::initializer_list<const char*> own, std::initializer_list<const char*> optional = {}) {
        std::vector<const char*> all(common);
        all.insert(all.end(), own);
        all.insert(all.end(), optional);
        for (const std::string& name : value.getMemberNames())
            if (std::find_if(all.begin(), all.end(), [&](const char* k) { return name == k; }) == all.end())
                context.fail(member_path(path, name.c_str()), "unknown key");
        for (const char* key : own)
            if (!value.isMember(key))
                context.fail(member_path(path, key), "missing required value");
    };
    const auto point = [&](const char* key) { return read_point(value[key], member_path(path, key), context); };
    ent record{};
    if (type == L"point") {
        keys({"position"});
        // blank replaces the whole record, so it has to come before any field is filled in.
        record = blank(entity_point);
        record.u.pt.position = point("position");
    } else if (type == L"line") {
        keys({"start", "end"});
        record = blank(entity_line);
        record.u.ln = read_line(value, path, context);
    } else if (type == L"arc") {
        keys({"view", "centre", "radius", "start_angle", "sweep"});
        record = blank(entity_arc);
        record.u.arc = read_arc(value, path, context);
    } else if (type == L"surface") {
        keys({"surface"});
        record = blank(entity_surface);
        record.u.surf = read_surface_reference(value["surface"], member_path(path, "surface"), names, context);
    } else if (type == L"solid") {
        keys({"body_tag", "faces"}, {"edges"});
        record = blank(entity_solid);
        // Must be read before the faces and edges, whose stored tags are built from it.
        record.u.solid.body_tag = context.integer(value["body_tag"], member_path(path, "body_tag"));
        const std::string faces_path = member_path(path, "faces");
        const Json::Value& faces = value["faces"];
        context.array(faces, faces_path);
        if (faces.size() > solid_face_capacity)
            context.fail(faces_path, "at most " + std::to_string(solid_face_capacity) + " faces");
        // One set for the whole solid: it is filled by the faces here and handed on to
        // read_solid_edges, so tags stay unique across both lists.
        std::set<int> tags;
        for (Json::ArrayIndex i = 0; i < faces.size(); ++i) {
            const std::string at = element_path(faces_path, i);
            context.object(faces[i], at, {"tag", "surface"}, {"tag", "surface"});
            solid_face& face = record.u.solid.faces[i];
            face.tag = record.u.solid.body_tag + read_solid_tag(faces[i]["tag"], member_path(at, "tag"), tags, context);
            face.surface = read_surface_reference(faces[i]["surface"], member_path(at, "surface"), names, context);
        }
        record.u.solid.face_count = static_cast<std::int32_t>(faces.size());
        if (value.isMember("edges"))
            read_solid_edges(value["edges"], member_path(path, "edges"), tags, record.u.solid, context);
    } else {
        context.fail(member_path(path, "type"), "unknown entity type (point, line, arc, surface or solid)");
    }
    // Colour, level and attributes each fall back on their own to the current main setting, so the
    // same entity text can give different records under different "host" sections.
    record.h.color = value.isMember("color")
                         ? static_cast<unsigned char>(read_color(value["color"], member_path(path, "color"), context))
                         : main_color;
    record.h.level = value.isMember("level") ? context.integer(value["level"], member_path(path, "level")) : main_level;
    record.h.attrib = value.isMember("attributes")
                          ? read_attributes(value["attributes"], member_path(path, "attributes"), context)
                          : main_attrib;
    // The key always follows the id. When no id is given, both stay 0 from blank and the record is
    // passed to insert_entity that way.
    if (value.isMember("id")) {
        record.h.id = context.integer(value["id"], member_path(path, "id"));
        if (record.h.id <= 0)
            context.fail(member_path(path, "id"), "expected an id above 0");
        record.h.key = record.h.id;
    }
    return record;
}

// The readable form of a geometry record; null for a record of another type.
Json::Value geometry_value(const ent& record)
{
    Json::Value value(Json::objectValue);
    switch (record.h.type) {
    case entity_point:
        value["type"] = "point";
        value["position"] = point_value(record.u.pt.position);
        break;
    case entity_line: write_line(value, record.u.ln); break;
    case entity_arc: write_arc(value, record.u.arc); break;
    case entity_surface:
        value["type"] = "surface";
        value["surface"] = surface_value(record.u.surf);
        break;
    case entity_solid: {
        // The counts come from the record and bound the loops below, so values outside the arrays
        // are turned away before anything is read. The null result makes entity_value store the
        // raw bytes.
        if (record.u.solid.face_count < 0 || record.u.solid.face_count > static_cast<int>(solid_face_capacity) ||
            record.u.solid.edge_count < 0 || record.u.solid.edge_count > static_cast<int>(solid_edge_capacity))
            return Json::Value();
        value["type"] = "solid";
        value["body_tag"] = record.u.solid.body_tag;
        Json::Value faces(Json::arrayValue);
        for (int i = 0; i < record.u.solid.face_count; ++i) {
            Json::Value face(Json::objectValue);
            face["tag"] = record.u.solid.faces[i].tag - record.u.solid.body_tag;
            face["surface"] = surface_value(record.u.solid.faces[i].surface);
            faces.append(face);
        }
        value["faces"] = faces;
        Json::Value edges(Json::arrayValue);
        for (int i = 0; i < record.u.solid.edge_count; ++i) {
            const solid_edge& edge = record.u.solid.edges[i];
            Json::Value curve(Json::objectValue);
            curve["tag"] = edge.tag - record.u.solid.body_tag;
            // An edge that is neither a line nor an arc makes the whole solid unreadable, since
            // leaving out just that edge would lose data.
            if (edge.type == entity_line)
                write_line(curve, edge.curve.ln);
            else if (edge.type == entity_arc)
                write_arc(curve, edge.curve.arc);
            else
                return Json::Value();
            edges.append(curve);
        }
        if (!edges.empty())
            value["edges"] = edges;
        break;
    }
    default:
        return Json::Value();
    }
    // Written even where they match the main settings, so that a saved entity does not change when
    // the "host" defaults are edited later.
    value["id"] = record.h.id;
    value["color"] = record.h.color;
    value["level"] = record.h.level;
    value["attributes"] = attributes_value(record.h.attrib);
    return value;
}

// A listed record as it is saved: without its list entry.
ent saved_bytes(const ent& record)
{
    // eptr is a pointer that means nothing in another run. Clearing it on a copy leaves the listed
    // record intact, and it matches the null pointer in a record made by blank, so the byte
    // comparisons can succeed.
    ent copy = record;
    copy.h.eptr = nullptr;
    return copy;
}

// The readable form when it gives the record back byte for byte, else the raw record.
Json::Value entity_value(const ent& record)
{
    // Proves the readable form by parsing it again. Any content without a key of its own, such as
    // a header key that differs from the id, shows up as a byte difference and leads to the base64
    // form.
    const ent bytes = saved_bytes(record);
    Json::Value value = geometry_value(bytes);
    if (!value.isNull()) {
        try {
            const fixture_context check{};
            // No surface names are needed, because surface_value writes surfaces in place. The
            // trial run does use the current view table and main settings, so it has to happen
            // while the document is still loaded.
            const ent again = read_geometry(value, "$", surface_names(), check);
            if (std::memcmp(&again, &bytes, sizeof bytes) == 0)
                return value;
        } catch (const document_error&) {
        }
    }
    Json::Value raw(Json::objectValue);
    // This form mirrors the memory layout of ent. Changing that struct changes what stored records
    // mean, whereas the readable form is tied to its keys.
    raw["record"] = to_base64(&bytes, sizeof bytes);
    return raw;
}

// Takes a null result from insert_entity to mean that the id is already in use. Raw, readable and
// axis-combination records all pass through here, so an id clash between the sections is reported
// too.
void insert_listed(const ent& record, const std::string& path, const fixture_context& context)
{
    if (insert_entity(record) == nullptr)
        context.fail(member_path(path, "id"), "entity " + std::to_string(record.h.id) + " is listed twice");
}

void load_entities(const Json::Value& list, const surface_names& names, const fixture_context& context)
{
    const std::string path = "$.entities";
    context.array(list, path);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string at = element_path(path, i);
        // The presence of "record" alone decides for the raw form, and then no other key is
        // allowed beside it. Entries that are not objects go to read_geometry, which rejects them.
        if (list[i].isObject() && list[i].isMember("record")) {
            context.object(list[i], at, {"record"});
            const std::vector<unsigned char> bytes = context.bytes(list[i]["record"], member_path(at, "record"), sizeof(ent));
            ent record;
            std::memcpy(&record, bytes.data(), sizeof record);
            // The bytes come from the document, so whatever pointer value they contain is dropped
            // before the record enters the list.
            record.h.eptr = nullptr;
            if (record.h.id <= 0)
                context.fail(member_path(at, "record"), "a record needs an entity id above 0");
            insert_listed(record, at, context);
        } else {
            insert_listed(read_geometry(list[i], at, names, context), at, context);
        }
    }
}

ent axis_combination_record(int id, const std::wstring& name)
{
    // Starting from a zeroed record keeps the bytes that set_text does not write at 0, so the same
    // id and name give the same bytes each time. axis_combination_value depends on that.
    ent record = blank(entity_associated);
    record.h.association = association_axis_combination;
    record.h.id = id;
    record.h.key = id;
    set_text(record.u.axis.name, name);
    return record;
}

void load_axis_combinations(const Json::Value& list, const fixture_context& context)
{
    const std::string path = "$.axis_combinations";
    context.array(list, path);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string at = element_path(path, i);
        context.object(list[i], at, {"id", "name"}, {"name"});
        // 0 stands for an id that was not given. The next test looks at the key again so that an
        // explicit 0 is refused while a missing id is accepted.
        const int id = list[i].isMember("id") ? context.integer(list[i]["id"], member_path(at, "id")) : 0;
        if (list[i].isMember("id") && id <= 0)
            context.fail(member_path(at, "id"), "expected an id above 0");
        insert_listed(axis_combination_record(id, context.text(list[i]["name"], member_path(at, "name"))), at, context);
    }
}

// The readable form of an axis-combination record that it gives back exactly; null otherwise.
Json::Value axis_combination_value(const ent& record)
{
    // Rebuilds the record from id and name alone and compares it with the original. If the record
    // holds anything more, such as a different colour or level, null is returned and the caller
    // saves it through entity_value.
    const std::wstring name = get_text(record.u.axis.name);
    const ent again = axis_combination_record(record.h.id, name);
    const ent bytes = saved_bytes(record);
    if (std::memcmp(&again, &bytes, sizeof bytes) != 0)
        return Json::Value();
    Json::Value value(Json::objectValue);
    value["id"] = record.h.id;
    value["name"] = to_utf8(name);
    return value;
}

}  // namespace

// The order is part of the contract. Host settings supply entity defaults, views must exist before
// planes and arcs name them, and surfaces must be collected before entities refer to them. A
// section that is absent is skipped and leaves its part of the state as it was.
void load_geometry_sections(const Json::Value& document, fixture_context& context)
{
    if (document.isMember("host"))
        load_host(document["host"], context);
    if (document.isMember("levels"))
        load_levels(document["levels"], context);
    if (document.isMember("views"))
        load_views(document["views"], context);
    if (document.isMember("planes"))
        load_planes(document["planes"], context);
    const surface_names names =
        document.isMember("surfaces") ? load_surfaces(document["surfaces"], context) : surface_names();
    if (document.isMember("entities"))
        load_entities(document["entities"], names, context);
    if (document.isMember("axis_combinations"))
        load_axis_combinations(document["axis_combinations"], context);
    // Runs last because both entities and axis combinations insert into the same list, in the
    // order of the document and not of their ids.
    order_entities_by_id();
}

// No "surfaces" section is written: each surface is saved in place within its entity. Names from a
// loaded document are therefore gone after a save, although the geometry is kept.
void save_geometry_sections(Json::Value& document)
{
    document["host"] = save_host();
    // Leaves out empty sections, which the loader treats as absent. "host" does not go through
    // here because it always has content.
    const auto put = [&](const char* key, const Json::Value& list) {
        if (!list.empty())
            document[key] = list;
    };
    put("levels", save_levels());
    put("views", save_views());
    put("planes", save_planes());
    Json::Value entities(Json::arrayValue);
    Json::Value axis_combinations(Json::arrayValue);
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
        const ent& record = entry->e;
        // Machine-group records are made again from the groups when the document is loaded.
        if (record.h.association == association_machine_definition || record.h.association == association_control_kind)
            continue;
        // A record that the short form cannot reproduce falls through to the entities list, so it
        // is still saved, just in another section.
        if (record.h.association == association_axis_combination) {
            const Json::Value value = axis_combination_value(record);
            if (!value.isNull()) {
                axis_combinations.append(value);
                continue;
            }
        }
        entities.append(entity_value(record));
    }
    put("entities", entities);
    put("axis_combinations", axis_combinations);
}

}  // namespace host
