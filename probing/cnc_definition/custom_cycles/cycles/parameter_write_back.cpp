/*
 * Carries parameter values into the cycle's geometry, never the other way. write_to_geometry
 * routes one parameter by strategy and key. on_parameters_updated sends the strategy's whole key
 * list through it, except for custom geometry, whose links it walks itself. on_parameter_input
 * handles a single entered parameter: linked states first, then geometry, then the action rules.
 * on_cycle_data_loaded sets the linked states alone. When geometry_ is not of the kind a strategy
 * expects, the cast gives null and nothing is written.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/line.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"
#include "utility/text.h"

#include <windows.h>

#include <initializer_list>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// x, y or z of a key "x1_axis" ... "z3_axis" whose digit is `n`; -1 for another key.
int axis_of(const std::wstring& key, wchar_t n)
{
    // "y2_axis" with n = '2' gives 1, with n = '1' it gives -1. The length is tested first, as
    // substr(1) throws on an empty key.
    if (key.size() != 7 || key.substr(1) != std::wstring(1, n) + L"_axis")
        return -1;
    return key[0] == L'x' ? 0 : key[0] == L'y' ? 1 : key[0] == L'z' ? 2 : -1;
}

// Any axis other than 0 or 1 ends up in z, so callers must sort out the -1 of axis_of beforehand.
void set_point(geometry::point& p, int axis, const utility::variant& value)
{
    (p.*(axis == 0 ? &geometry::point::set_x : axis == 1 ? &geometry::point::set_y : &geometry::point::set_z))(value);
}

void set_start(geometry::line& l, int axis, const utility::variant& value)
{
    set_point(l.start_point(), axis, value);
}

void set_end(geometry::line& l, int axis, const utility::variant& value)
{
    set_point(l.end_point(), axis, value);
}

// Writes a key of the point groups "?1_axis" ... "?3_axis" into the matching point.
bool write_points(const std::wstring& key, const utility::variant& value,
                  std::initializer_list<geometry::point*> points)
{
    // The place in the list decides the digit: with two points, "x2_axis" fails against '1',
    // matches '2' and sets x of the second point. False means the key names no listed point, and
    // callers then try their own keys such as a diameter.
    wchar_t n = L'1';
    for (geometry::point* p : points) {
        if (const int axis = axis_of(key, n++); axis >= 0) {
            set_point(*p, axis, value);
            return true;
        }
    }
    return false;
}

// The keys written back for a strategy, in order.
std::initializer_list<const wchar_t*> write_back_keys(measure_type strategy)
{
    // Shared by both point strategies; write_to_geometry ignores "angle" for the one without an
    // angle.
    static const std::initializer_list<const wchar_t*> point = {L"x1_axis", L"y1_axis", L"z1_axis", L"angle"};
    static const std::initializer_list<const wchar_t*> edge = {L"x1_axis", L"y1_axis", L"x2_axis",
                                                               L"y2_axis", L"z1_axis", L"z2_axis"};
    // The width has to come after x1 and y1, because writing either of those computes the ridge's
    // width anew and would replace the one just set.
    static const std::initializer_list<const wchar_t*> ridge = {L"x1_axis", L"y1_axis", L"width", L"z1_axis",
                                                                L"angle"};
    // "corners" is not needed here: each spacing key reads the corner number itself when it sets
    // the end of its edge.
    static const std::initializer_list<const wchar_t*> corner = {L"x1_axis", L"y1_axis", L"corner_x_spacing",
                                                                 L"corner_y_spacing", L"z1_axis"};
    static const std::initializer_list<const wchar_t*> rectangle = {L"x1_axis", L"y1_axis", L"width", L"height",
                                                                    L"z1_axis"};
    static const std::initializer_list<const wchar_t*> circle = {L"x1_axis", L"y1_axis", L"diameter", L"z1_axis"};
    static const std::initializer_list<const wchar_t*> circle_pair = {
        L"x1_axis", L"y1_axis", L"z1_axis", L"c1_diameter", L"x2_axis", L"y2_axis", L"z2_axis", L"c2_diameter"};
    // Also serves point_3d, whose geometry is a line with two ends; the third group matches
    // nothing there and is dropped.
    static const std::initializer_list<const wchar_t*> points = {L"x1_axis", L"y1_axis", L"z1_axis",
                                                                 L"x2_axis", L"y2_axis", L"z2_axis",
                                                                 L"x3_axis", L"y3_axis", L"z3_axis"};
    static const std::initializer_list<const wchar_t*> none = {};
    switch (strategy) {
    case measure_type::point_one_axis:
    case measure_type::point_at_angle: return point;
    case measure_type::edge_one_axis: return edge;
    case measure_type::ridge_id:
    case measure_type::ridge_od:
    case measure_type::ridge_id_at_angle:
    case measure_type::ridge_od_at_angle: return ridge;
    case measure_type::corner_id:
    case measure_type::corner_od: return corner;
    case measure_type::rectangle_id:
    case measure_type::rectangle_od: return rectangle;
    case measure_type::circle_id:
    case measure_type::circle_od: return circle;
    case measure_type::circle_pair_id:
    case measure_type::circle_pair_od: return circle_pair;
    case measure_type::plane_3_points:
    case measure_type::point_3d: return points;
    // Custom geometry has no fixed keys and is served through its links before this list is asked
    // for.
    default: return none;
    }
}

bool is_at_angle(measure_type strategy)
{
    return strategy == measure_type::point_at_angle || strategy == measure_type::ridge_id_at_angle ||
           strategy == measure_type::ridge_od_at_angle;
}

}  // namespace

// Writes one parameter into the geometry; a key that the strategy does not use changes nothing.
// The new value must already be stored in the cycle's own parameter, because the corner and safety
// distance branches look their values up again by key instead of taking them from p.
void custom_cycle::write_to_geometry(const cycle::parameter& p)
{
    const std::wstring& key = p.key;
    const utility::variant& value = p.value;
    switch (strategy_.first) {
    case measure_type::point_one_axis:
    case measure_type::point_at_angle:
        // The position keys are tried first; the angle counts only for the strategy that measures
        // at an angle.
        if (const auto point = geometry::as_point(geometry_)) {
            if (!write_points(key, value, {point.get()}) && key == L"angle" && is_at_angle(strategy_.first))
                point->angle = value.to_double();
        }
        return;
    // Both strategies keep their two points in a line: keys with digit 1 go to its start, keys
    // with digit 2 to its end.
    case measure_type::edge_one_axis:
    case measure_type::point_3d:
        if (const auto line = geometry::as_line(geometry_)) {
            if (const int axis = axis_of(key, L'1'); axis >= 0)
                set_start(*line, axis, value);
            else if (const int end_axis = axis_of(key, L'2'); end_axis >= 0)
                set_end(*line, end_axis, value);
            else if (key == L"safety_distance" && strategy_.first == measure_type::point_3d)
                place_start_at_safety_distance(*line);
        }
        return;
    case measure_type::ridge_id:
    case measure_type::ridge_od:
    case measure_type::ridge_id_at_angle:
    case measure_type::ridge_od_at_angle:
        if (const auto ridge = geometry::as_ridge(geometry_)) {
            // The ridge's position is the middle of its centre line, so the mid setters are used
            // and not an end point. A new x or y makes the width be computed again, a new z does
            // not.
            if (const int axis = axis_of(key, L'1'); axis >= 0) {
                (ridge->center.*(axis == 0   ? &geometry::line::set_mid_x
                                 : axis == 1 ? &geometry::line::set_mid_y
                                             : &geometry::line::set_mid_z))(value);
                if (axis < 2)
                    ridge->compute_width();
            } else if (key == L"width") {
                ridge->set_width(value);
            } else if (key == L"angle" && is_at_angle(strategy_.first)) {
                ridge->set_angle(value);
            }
        }
        return;
    case measure_type::corner_id:
    case measure_type::corner_od:
        if (const auto corner = geometry::as_corner(geometry_)) {
            if (write_points(key, value, {&corner->intersection}))
                return;
            // A spacing concerns its own edge, while a new corner number can flip the direction of
            // both.
            const bool x = key == L"corner_x_spacing" || key == L"corners";
            const bool y = key == L"corner_y_spacing" || key == L"corners";
            // A changed corner number sets both edges or neither: if one of the four values is
            // absent, one edge would otherwise be flipped without the other.
            if (key == L"corners" && !(find_parameter(L"x1_axis") && find_parameter(L"y1_axis") &&
                                       find_parameter(L"corner_x_spacing") && find_parameter(L"corner_y_spacing")))
                return;
            const std::shared_ptr<cycle::parameter> corners = find_parameter(L"corners");
            if (!corners)
                return;
            // The signs of (x, y) are (+, +) for 1, (-, +) for 2, (-, -) for 3 and (+, -) for 4;
            // any other number acts like 1. With corner 3, x1 = 100 and a spacing of 20, the x
            // edge ends at 100 - 20 = 80.
            const int c = corners->value.to_int();
            const double sx = c == 2 || c == 3 ? -1.0 : 1.0;
            const double sy = c == 3 || c == 4 ? -1.0 : 1.0;
            // Works from the parameters and not from the geometry, so repeated writes do not add
            // up. Without its axis or its spacing the edge keeps the end it has.
            const auto edge_end = [&](const wchar_t* axis_key, const wchar_t* spacing_key, double sign) {
                const std::shared_ptr<cycle::parameter> axis = find_parameter(axis_key);
                const std::shared_ptr<cycle::parameter> spacing = find_parameter(spacing_key);
                return axis && spacing ? std::optional(axis->value + utility::variant(sign * spacing->value.to_double()))
                                       : std::nullopt;
            };
            if (x)
                if (const auto end = edge_end(L"x1_axis", L"corner_x_spacing", sx))
                    corner->x_edge().set_end_x(*end);
            if (y)
                if (const auto end = edge_end(L"y1_axis", L"corner_y_spacing", sy))
                    corner->y_edge().set_end_y(*end);
        }
        return;
    case measure_type::rectangle_id:
    case measure_type::rectangle_od:
        if (const auto rectangle = geometry::as_rectangle(geometry_)) {
            if (!write_points(key, value, {&rectangle->center})) {
                if (key == L"width")
                    rectangle->set_width(value);
                else if (key == L"height")
                    rectangle->set_height(value);
            }
        }
        return;
    case measure_type::circle_id:
    case measure_type::circle_od:
        if (const auto circle = geometry::as_circle(geometry_)) {
            if (!write_points(key, value, {&circle->center}) && key == L"diameter")
                circle->set_diameter(value);
        }
        return;
    case measure_type::circle_pair_id:
    case measure_type::circle_pair_od:
        if (const auto pair = geometry::as_circle_pair(geometry_)) {
            // The order of the two centres ties digit 1 to circle_1 and digit 2 to circle_2.
            if (!write_points(key, value, {&pair->circle_1.center, &pair->circle_2.center})) {
                if (key == L"c1_diameter")
                    pair->circle_1.set_diameter(value);
                else if (key == L"c2_diameter")
                    pair->circle_2.set_diameter(value);
            }
        }
        return;
    case measure_type::plane_3_points:
        if (const auto plane = geometry::as_plane_points(geometry_))
            write_points(key, value, {&plane->point_1, &plane->point_2, &plane->point_3});
        return;
    case measure_type::custom_geometry:
        // The loop does not stop at the first match, since one parameter may feed several values
        // of the geometry. Link ids are UTF-8 and are widened before they are compared with the
        // key.
        if (const auto custom = geometry::as_custom_geometry(geometry_)) {
            for (const geometry::geometry_link& link : custom->param_to_geo_links())
                if (utility::to_wstring(link.parameter_id, CP_UTF8) == key)
                    custom->set_named_value(link.geometry_id, link.value_name, value);
        }
        return;
    default: return;
    }
}

// Puts the line's start on the way from the second point towards the first, at the safety distance
// from the second. With points (0, 0, 10) and (0, 0, 0) and a distance of 4 the start becomes (0,
// 0, 4). The direction comes from the parameters and not from the line's present start, so a later
// distance of 6 gives (0, 0, 6).
void custom_cycle::place_start_at_safety_distance(geometry::line& line)
{
    double v[7] = {};
    // The order fixes the indices used below: 0 to 2 are the first point, 3 to 5 the second, 6 the
    // distance.
    const wchar_t* const keys[] = {L"x1_axis", L"y1_axis", L"z1_axis", L"x2_axis",
                                   L"y2_axis", L"z2_axis", L"safety_distance"};
    // All seven values are gathered before the first write, so a missing parameter leaves the line
    // untouched.
    for (int i = 0; i < 7; ++i) {
        const std::shared_ptr<cycle::parameter> p = find_parameter(keys[i]);
        if (!p)
            return;
        v[i] = p->value.to_double();
    }
    const utility::vector_3d a(v[0], v[1], v[2]);
    const utility::vector_3d b(v[3], v[4], v[5]);
    const utility::vector_3d start = b + utility::normalized(a - b) * v[6];
    for (int axis = 0; axis < 3; ++axis)
        set_start(line, axis, start[axis]);
}

// Passes the enabled and visible flags of the chosen option on to the parameters it links to. If
// no option matches the value, the flags stay as they were. The search goes on after a match, so
// among options of equal value the last one wins. The linked parameters' own options are not
// followed.
void custom_cycle::apply_linked_states(const cycle::parameter& p)
{
    for (const cycle::parameter_option& option : p.options) {
        if (option.value != p.value)
            continue;
        for (const cycle::linked_value_option& link : option.linked_value_options) {
            // An id without a parameter in this cycle is passed over.
            if (const std::shared_ptr<cycle::parameter> linked = find_parameter(link.id)) {
                linked->enabled = link.enabled;
                linked->visible = link.visible;
            }
        }
    }
}

void custom_cycle::on_parameters_updated()
{
    // Going through the links directly writes each one once and reaches just the parameters that
    // are linked.
    if (strategy_.first == measure_type::custom_geometry) {
        if (const auto custom = geometry::as_custom_geometry(geometry_)) {
            for (const geometry::geometry_link& link : custom->param_to_geo_links())
                if (const auto p = find_parameter(utility::to_wstring(link.parameter_id, CP_UTF8)))
                    custom->set_named_value(link.geometry_id, link.value_name, p->value);
        }
        return;
    }
    // The order of the list is kept, as later keys may rely on earlier ones; keys without a
    // parameter are skipped.
    for (const wchar_t* key : write_back_keys(strategy_.first))
        if (const std::shared_ptr<cycle::parameter> p = find_parameter(key))
            write_to_geometry(*p);
}

// Runs in list order, so when two parameters link to the same one the later decides its flags. The
// geometry is not touched.
void custom_cycle::on_cycle_data_loaded()
{
    for (const std::shared_ptr<cycle::parameter>& p : parameters)
        if (p)
            apply_linked_states(*p);
}

// The entered text is ignored; the value is read from the parameter, which must hold it by now.
// The rules run last, so they start from the new flags and the new geometry.
void custom_cycle::on_parameter_input(int parameter_id, const std::wstring&)
{
    const std::shared_ptr<cycle::parameter> p = parameter_by_id(parameter_id);
    if (!p)
        return;
    apply_linked_states(*p);
    write_to_geometry(*p);
    run_action_rules("parameter_updated", *p, false);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
