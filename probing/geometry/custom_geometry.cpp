/*
 * Manages a set of points, lines and circles under ids, and lets text ids and value names read,
 * change, align and print them. make_custom_geometry collects the picks in order, and
 * assign_selection then binds them to the ids of the selection list, sharing the same objects.
 * After that named_value, set_named_value, align_frame and display_text look geometry up by id.
 * The free functions at the end build the frames that align_frame needs from points or lines.
 */
#include "probing/geometry/custom_geometry.h"

#include "cam/entity_readers.h"
#include "cam/host_planes.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/display_number.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/json_fields.h"
#include "probing/geometry/line.h"
#include "utility/text.h"

#include <torvane/planes.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace probing::geometry {
namespace {

utility::coordinate_system construction_plane()
{
    return probing::cam::GetPlaneCoordinateSystem(SystemPlanes::GetPlaneID(probing::cam::construction_plane_type));
}

// n := r × u for a reference axis r that is not along u: the construction plane's z axis,
// else y, else z of the world.
utility::vector_3d fallback_normal(const utility::vector_3d& u)
{
    utility::vector_3d r = utility::normalized(construction_plane().z_axis());
    // A dot product above 0.99 means the axes lie within about 8 degrees, too close for a steady
    // cross product. For u = (0,0,1) and a construction plane with the same z, r becomes (0,1,0)
    // and the result is (1,0,0).
    if (std::abs(u.dot(r)) > 0.99) {
        r = {0, 1, 0};
        if (std::abs(u.dot(r)) > 0.99)
            r = {0, 0, 1};
    }
    // The length is below 1 unless r is perpendicular to u; frame_from_normal normalizes it.
    return utility::cross(r, u);
}

utility::coordinate_system frame_from_normal(const utility::vector_3d& n, const utility::vector_3d& u,
                                             const utility::vector_3d& origin)
{
    const utility::vector_3d z = utility::normalized(n);
    const utility::vector_3d y = utility::normalized(utility::cross(z, u));
    // Crossing again makes X exactly perpendicular to Z, even if u was not. n = (0,0,2) with u =
    // (1,0,0) gives Z (0,0,1), Y (0,1,0) and X (1,0,0).
    return {utility::normalized(utility::cross(y, z)), y, z, origin};
}

int axis_of_letter(char letter) { return letter == 'x' ? 0 : letter == 'y' ? 1 : letter == 'z' ? 2 : -1; }

// The coordinate of a point value ("x1" .. "z2") and which point of a line it names (1 or 2);
// -1 for another name.
int point_axis(const std::string& name, int& which)
{
    if (name.size() != 2 || (name[1] != '1' && name[1] != '2'))
        return -1;
    // For "z2" this sets which to 2, and the letter gives axis 2. On the early return above, which
    // is left untouched.
    which = name[1] - '0';
    return axis_of_letter(name[0]);
}

// The coordinate of a line's midpoint value ("cx" .. "cz"); -1 for another name.
int mid_axis(const std::string& name) { return name.size() == 2 && name[0] == 'c' ? axis_of_letter(name[1]) : -1; }

// The point a value names: a point's own or a circle's centre for "?1", a line's start for
// "?1" and end for "?2"; null otherwise.
point* named_point(base& geometry, const std::string& name, int& axis)
{
    int which = 0;
    // The caller's axis is always written, and is -1 when the name is no point value; it may be
    // used as an index only when a point is returned.
    axis = point_axis(name, which);
    if (axis < 0)
        return nullptr;
    if (auto* l = dynamic_cast<line*>(&geometry))
        return which == 1 ? &l->start_point() : &l->end_point();
    // Points and circles have a single position, so "x2" and its like name nothing on them.
    if (which != 1)
        return nullptr;
    if (auto* p = dynamic_cast<point*>(&geometry))
        return p;
    if (auto* c = dynamic_cast<circle*>(&geometry))
        return &c->center;
    return nullptr;
}

// A point, line or circle.
bool is_named_kind(std::int32_t kind)
{
    return kind == point_geometry || kind == line_geometry || kind == circle_geometry;
}

// The kind of a point, line or circle type name; 0 for another name.
std::int32_t kind_of_type_name(const std::string& name)
{
    const std::int32_t kind = geometry_kind_from_name(utility::to_wstring(name, CP_UTF8));
    return is_named_kind(kind) ? kind : undefined_geometry;
}

}  // namespace

custom_geometry::custom_geometry() : base(custom_geometry_kind) {}

void custom_geometry::assign_selection()
{
    // Entries pair by position, up to the end of the shorter list. A pick of the wrong kind is
    // skipped without shifting the rest, so entry 2 still looks at pick 2.
    for (std::size_t i = 0; i < selection.size() && i < picked.size(); ++i)
        if (picked[i] && picked[i]->kind == kind_of_type_name(selection[i].geometry_type))
            geometries[selection[i].geometry_id] = picked[i];
}

utility::variant custom_geometry::named_value(const std::string& id, const std::string& name) const
{
    // An unknown id, an empty slot and an unknown value name all read as 0.0, so a caller cannot
    // tell them from a real zero.
    const auto found = geometries.find(id);
    if (found == geometries.end() || !found->second)
        return 0.0;
    base& geometry = *found->second;
    int axis = -1;
    if (const point* p = named_point(geometry, name, axis))
        return p->position()[axis];
    // The midpoint averages effective positions, so which end counts as the start does not matter:
    // x values 2 and 10 give "cx" = 6.
    if (const auto* l = dynamic_cast<const line*>(&geometry); l && mid_axis(name) >= 0)
        return (l->point_1.position()[mid_axis(name)] + l->point_2.position()[mid_axis(name)]) / 2;
    if (const auto* c = dynamic_cast<const circle*>(&geometry); c && name == "diameter")
        return c->diameter();
    return 0.0;
}

void custom_geometry::set_named_value(const std::string& id, const std::string& name, const utility::variant& value)
{
    const auto found = geometries.find(id);
    if (found == geometries.end() || !found->second)
        return;
    base& geometry = *found->second;
    int axis = -1;
    if (point* p = named_point(geometry, name, axis)) {
        // Only the offset changes, and the measured actual value stays. With actual 10 and a
        // wanted value of 12.5, relative becomes 2.5 and the position reads 12.5.
        p->relative[axis] = value.to_double() - p->actual[axis];
    } else if (auto* l = dynamic_cast<line*>(&geometry); l && mid_axis(name) >= 0) {
        // The axis picks the matching setter of line: 0 for x, 1 for y and 2 for z. The branch
        // condition has already ruled out -1.
        const int mid = mid_axis(name);
        (l->*(mid == 0 ? &line::set_mid_x : mid == 1 ? &line::set_mid_y : &line::set_mid_z))(value);
    } else if (auto* c = dynamic_cast<circle*>(&geometry); c && name == "diameter") {
        c->set_diameter(value);
    }
}

// Sets the frame from the geometries named in a space-separated list. One name has rules of its
// own; with more, a circle wins, then a point with a line, then three points, then two lines. When
// no combination fits, as with two points, the frame stays as it was.
void custom_geometry::align_frame(const std::wstring& alignment)
{
    std::vector<std::shared_ptr<base>> named;
    std::wistringstream words(alignment);
    std::wstring word;
    std::size_t word_count = 0;
    for (; words >> word; ++word_count) {
        const auto found = geometries.find(utility::to_utf8(word));
        // An unknown id still takes a place as null, so a list of one known and one unknown name
        // is not treated as a single name.
        named.push_back(found != geometries.end() ? found->second : nullptr);
    }
    if (word_count == 1 && named.front()) {
        const auto& only = named.front();
        if (only->kind == point_geometry) {
            frame = construction_plane();
        } else if (const auto l = as_line(only)) {
            // The host entity has to resolve and be a line before its ends are read; otherwise the
            // frame is left alone.
            const probing::cam::ResolvedEntity host_entity(l->entity.cam_id, l->entity.cam_tag);
            if (l->entity.kind == probing::cam::kind_line && host_entity.get() != nullptr &&
                host_entity.get()->h.type == host::entity_line) {
                const utility::coordinate_system plane = construction_plane();
                const probing::cam::CamLine host_line(l->entity);
                const utility::vector_3d a = plane.to_local(host_line.start);
                const utility::vector_3d b = plane.to_local(host_line.end);
                // The line's direction is measured in the plane's own coordinates and the plane is
                // turned about its Z by that angle. Local ends (0,0) and (10,10) give atan2(10,
                // 10), a turn of 45 degrees.
                frame = plane.rotated(plane.z_axis(), std::atan2(b.y() - a.y(), b.x() - a.x()));
            }
        } else if (const auto c = as_circle(only)) {
            frame = c->frame;
        }
    }
    std::vector<std::shared_ptr<point>> points;
    std::vector<std::shared_ptr<line>> lines;
    bool circle_found = false;
    for (const auto& geometry : named) {
        if (const auto p = as_point(geometry)) {
            points.push_back(p);
        } else if (const auto l = as_line(geometry)) {
            lines.push_back(l);
        } else if (const auto c = as_circle(geometry)) {
            // With several circles named, the last one in the list sets the frame.
            frame = c->frame;
            circle_found = true;
        }
    }
    if (circle_found)
        return;
    // These three tests are not exclusive and each overwrites the one before, so their order sets
    // the precedence. One point with two lines first gets the frame of the two lines and then that
    // of the point and the first line.
    if (lines.size() >= 2)
        frame = frame_from_two_lines(lines[0]->start_point().actual, lines[0]->end_point().actual,
                                     lines[1]->start_point().actual, lines[1]->end_point().actual);
    if (points.size() >= 3)
        frame = frame_from_points(points[0]->actual, points[1]->actual, points[2]->actual);
    if (!lines.empty() && !points.empty())
        frame = frame_from_points(points[0]->actual, lines[0]->start_point().actual, lines[0]->end_point().actual);
}

void custom_geometry::set_plane_policy(const std::wstring& policy)
{
    static const wchar_t* const names[] = {L"match_any",  L"match_direction", L"match_parallel", L"match_exact",
                                           L"match_core", L"match_dynamic",   L"match_geometry"};
    // An unknown name falls back to 0, the same as match_any. kind_code returns this index, so the
    // order of the names must not change.
    plane_policy = 0;
    for (std::int32_t i = 0; i < 7; ++i)
        if (policy == names[i])
            plane_policy = i;
}

bool custom_geometry::is_valid() const { return true; }

Json::Value& custom_geometry::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value list(Json::arrayValue);
    for (const auto& [id, geometry] : geometries) {
        if (!geometry)
            continue;
        // A geometry of another kind is written with type and name but no data, and from_json
        // passes over it.
        Json::Value element(Json::objectValue);
        if (is_named_kind(geometry->kind))
            element["data"] = json_object_of(*geometry);
        element["type"] = geometry->kind;
        element["name"] = id;
        list.append(element);
    }
    Json::Value plane(Json::objectValue);
    out["geometry"] = list;
    out["plane"] = vector_to_json(plane, frame);
    return out;
}

void custom_geometry::from_json(const Json::Value& value)
{
    base::from_json(value);
    const Json::Value& list = read_part(value, "geometry");
    if (list.isArray())
        for (const Json::Value& element : list) {
            const std::int32_t kind = read_integer(element, "type", undefined_geometry);
            const auto geometry = is_named_kind(kind) ? make_geometry_of_kind(kind) : nullptr;
            if (!geometry)
                continue;
            geometry->from_json(read_part(element, "data"));
            const Json::Value& name = read_part(element, "name");
            // Entries are added to those already held, and an id that is already present gets the
            // new object.
            geometries[name.isString() ? name.asString() : std::string()] = geometry;
        }
    frame = vector_from_json(read_part(value, "plane"));
}

void custom_geometry::update()
{
    for (const auto& [id, geometry] : geometries)
        if (geometry)
            geometry->update();
}

std::wstring custom_geometry::display_text() const
{
    std::wstring result;
    // Appends literal text as it stands, or replaces an "id.value" piece by its number. Empty
    // pieces add nothing, so "{}" prints nothing.
    auto emit = [this, &result](const std::wstring& piece, bool placeholder) {
        if (piece.empty())
            return;
        if (!placeholder) {
            result += piece;
            return;
        }
        const std::size_t dot = piece.find(L'.');
        const std::string id = utility::to_utf8(piece.substr(0, dot));
        // Without a dot the whole piece is the id and the value name is empty, which named_value
        // answers with 0.0.
        const std::string name = dot == std::wstring::npos ? std::string() : utility::to_utf8(piece.substr(dot + 1));
        result += display_number(named_value(id, name).to_double());
    };
    std::wstring piece;
    bool open = false;
    // Each brace ends a piece, and a closing one marks it as a value. For "D={C1.diameter} mm" the
    // pieces are "D=" as text, C1.diameter as a number and " mm" as text.
    for (const wchar_t c : toolpath_info) {
        if (c == L'{' || c == L'}') {
            emit(piece, c == L'}');
            piece.clear();
            open = c == L'{';
        } else {
            piece += c;
        }
    }
    // Handles what follows the last brace; after an opening brace that was not closed it is still
    // read as a value.
    emit(piece, open);
    return result;
}

bool custom_geometry::fit_to_frame(const utility::coordinate_system& target)
{
    for (const auto& [id, geometry] : geometries)
        if (geometry)
            geometry->fit_to_frame(target);
    return true;
}

std::int32_t custom_geometry::kind_code() const { return plane_policy; }

void custom_geometry::copy_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_custom_geometry(other))
        for (const auto& [id, geometry] : geometries)
            if (const auto found = source->geometries.find(id); geometry && found != source->geometries.end())
                geometry->copy_from(found->second);
}

void custom_geometry::copy_depth_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_custom_geometry(other))
        for (const auto& [id, geometry] : geometries)
            if (const auto found = source->geometries.find(id); geometry && found != source->geometries.end())
                geometry->copy_depth_from(found->second);
}

std::shared_ptr<base> custom_geometry::clone() const { return std::make_shared<custom_geometry>(*this); }

std::shared_ptr<base> custom_geometry::exact_copy() const
{
    auto copy = std::make_shared<custom_geometry>(*this);
    // The picks are copied first, because the loop below points the ids at these new objects.
    for (auto& pick : copy->picked)
        if (pick)
            pick = pick->exact_copy();
    for (auto& [id, named] : copy->geometries) {
        // The search runs in this object's own picks, since the copied map still holds the old
        // pointers. An id bound to a pick is bound to the copy of that same pick, so the two
        // remain one object; a geometry that was not picked, such as one read from JSON, gets its
        // own copy.
        const auto pick = std::find(picked.begin(), picked.end(), named);
        named = pick != picked.end() ? copy->picked[static_cast<std::size_t>(pick - picked.begin())]
                : named             ? named->exact_copy()
                                    : nullptr;
    }
    return copy;
}

utility::coordinate_system frame_from_points(const utility::vector_3d& a, const utility::vector_3d& b,
                                             const utility::vector_3d& c)
{
    // X runs from a to b and c chooses the side: with a = (0,0,0) and b = (10,0,0), c = (3,5,0)
    // gives Z up and c = (3,-5,0) gives Z down.
    const utility::vector_3d u = utility::normalized(b - a);
    utility::vector_3d n = utility::cross(u, utility::normalized(c - a));
    // Both factors are unit vectors, so the length is the sine of the angle between them. Near
    // zero the three points lie on one line and do not fix a plane.
    if (utility::length(n) < 1e-6)
        n = fallback_normal(u);
    return frame_from_normal(n, u, a);
}

utility::coordinate_system frame_from_two_lines(const utility::vector_3d& a, const utility::vector_3d& b,
                                                const utility::vector_3d& c, const utility::vector_3d& d)
{
    const utility::vector_3d u = utility::normalized(b - a);
    const utility::vector_3d w = utility::normalized(d - c);
    // The order of the factors sets the sense of Z: a first line along X and a second along Y give
    // Z = (0,0,-1), and the other way round (0,0,1).
    utility::vector_3d n = utility::cross(w, u);
    if (utility::length(n) < 1e-6) {
        // Parallel lines still span a plane through their offset. c - a is not normalized, so the
        // length tested next is the distance of c from the first line; near zero the two lines
        // coincide.
        n = utility::cross(u, c - a);
        if (utility::length(n) < 1e-6)
            n = fallback_normal(u);
    }
    utility::coordinate_system result = frame_from_normal(n, u, a);
    // X follows the first line, so this holds when the lines are parallel, and the origin then
    // moves to the start of the second line. Otherwise it stays at a.
    if (utility::length(utility::cross(w, result.x_axis())) < 1e-6)
        result.origin() = c;
    return result;
}

std::shared_ptr<custom_geometry> make_custom_geometry(pick_queue& picks)
{
    auto result = std::make_shared<custom_geometry>();
    // Pick order is kept because assign_selection pairs by position. Picks of other kinds are
    // dropped without leaving a gap, so the next accepted pick takes the next place.
    for (const probing::cam::CamEntityRef& pick : picks) {
        if (pick.kind == probing::cam::kind_line)
            result->picked.push_back(std::make_shared<line>(pick));
        else if (pick.kind == probing::cam::kind_point)
            result->picked.push_back(std::make_shared<point>(pick));
        else if (pick.kind == probing::cam::kind_arc)
            result->picked.push_back(std::make_shared<circle>(pick));
    }
    // The whole queue is emptied, including the picks that were not used.
    picks.clear();
    result->update();
    return result;
}

std::shared_ptr<custom_geometry> as_custom_geometry(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<custom_geometry>(geometry);
}

}  // namespace probing::geometry
