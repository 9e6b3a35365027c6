/*
 * Carries a custom cycle's geometry over into its parameters. on_geometry_updated chooses a branch
 * by strategy_.first, casts geometry_ to the matching type and writes through
 * geometry_to_parameters, which finds each parameter by its key. A geometry of another type writes
 * nothing. Values such as angles, the corner number and the measuring axis are written only on a
 * pick, so a regeneration moves positions and sizes but keeps those choices. Custom geometry has
 * no fixed keys: its parameters are named by the rules in cycle_json and by the geometry's own
 * links.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/circle_pair.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/custom_geometry.h"
#include "probing/geometry/line.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"
#include "probing/parameter_rotation.h"
#include "utility/debug_log.h"
#include "utility/text.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// Writes by key into the parameters of one cycle. It holds only a reference, so it must not
// outlive the cycle. Its methods are const yet change parameters, because these are reached
// through shared pointers.
class geometry_to_parameters {
public:
    explicit geometry_to_parameters(const probe_cycle& cycle) : cycle_(cycle) {}

    // A key the cycle has no parameter for is passed over silently, so one branch can serve cycles
    // that define only some of the keys.
    void set(const wchar_t* key, const utility::variant& value) const
    {
        if (const std::shared_ptr<cycle::parameter> p = cycle_.find_parameter(key))
            p->set_value(value);
    }

    // Writes two coordinates only. The height goes separately, because changing it may have to
    // move the clearance as well.
    void set_xyz(const wchar_t* x, const wchar_t* y, double px, double py) const
    {
        set(x, px);
        set(y, py);
    }

    // "z1_axis", with "clearance_height" kept at its distance above it.
    void set_z1_with_clearance(double z) const
    {
        const std::shared_ptr<cycle::parameter> z1 = cycle_.find_parameter(L"z1_axis");
        const std::shared_ptr<cycle::parameter> clearance = cycle_.find_parameter(L"clearance_height");
        // Without "z1_axis" there is no old height to measure from, so "clearance_height" is left
        // alone too.
        if (!z1)
            return;
        if (!clearance) {
            z1->set_value(z);
            return;
        }
        // The distance must be taken before z1 is overwritten. With z1 at 5, clearance at 15 and a
        // new z of 2, the distance is 10 and the clearance becomes 12.
        const utility::variant distance = clearance->value - z1->value;
        z1->set_value(z);
        // Built on the value z1 now holds rather than on z, so the distance is kept to what the
        // parameter really stores.
        clearance->set_value(z1->value + distance);
    }

    // Reads a parameter as a number. found is only ever turned off here, so a caller starts it at
    // true, reads several keys and tests it once at the end. A missing key reads as 0.0, which
    // means nothing unless found is checked.
    double number(const wchar_t* key, bool& found) const
    {
        const std::shared_ptr<cycle::parameter> p = cycle_.find_parameter(key);
        found = found && p;
        return p ? p->value.to_double() : 0.0;
    }

private:
    const probe_cycle& cycle_;
};

// Spreads three angles over the circle. An arc gets its start, middle and end: start 10 and sweep
// 90 give 10, 55 and 100 before normalizing. On a full circle the end would fall on the start
// again, so the points lie a third of the sweep apart instead.
void circle_angles(const geometry_to_parameters& out, const geometry::circle& circle)
{
    const double start = circle.start_angle_actual + circle.start_angle_relative;
    const double sweep = circle.sweep_angle_actual + circle.sweep_angle_relative;
    const bool full = circle.is_full_circle();
    const double second = full ? start + sweep / 3 : start + 0.5 * sweep;
    const double third = full ? start + 2 * (sweep / 3) : start + sweep;
    out.set(L"angle_1", normalize_angle(start));
    out.set(L"angle_2", normalize_angle(second));
    out.set(L"angle_3", normalize_angle(third));
}

}  // namespace

// The casts below test the geometry, so a missing or unsuitable one leaves the parameters as they
// are. picked is true for a fresh selection and false for a regeneration.
void custom_cycle::on_geometry_updated(bool picked)
{
    const geometry_to_parameters out(*this);
    switch (strategy_.first) {
    case measure_type::point_one_axis:
    case measure_type::point_at_angle:
        if (const auto point = geometry::as_point(geometry_)) {
            out.set_xyz(L"x1_axis", L"y1_axis", point->x(), point->y());
            out.set_z1_with_clearance(point->z());
            // The one-axis strategy shares this branch but takes no angle, and a regeneration
            // leaves the angle as it stands.
            if (picked && strategy_.first == measure_type::point_at_angle)
                out.set(L"angle", point->angle);
        }
        return;
    case measure_type::edge_one_axis:
        if (const auto line = geometry::as_line(geometry_)) {
            out.set_xyz(L"x1_axis", L"y1_axis", line->start_x(), line->start_y());
            out.set_xyz(L"x2_axis", L"y2_axis", line->end_x(), line->end_y());
            // The clearance follows the start height alone. The end height is written directly
            // afterwards and does not move it.
            out.set_z1_with_clearance(line->start_z());
            out.set(L"z2_axis", line->end_z());
        }
        return;
    case measure_type::ridge_id:
    case measure_type::ridge_od:
    case measure_type::ridge_id_at_angle:
    case measure_type::ridge_od_at_angle:
        if (const auto ridge = geometry::as_ridge(geometry_)) {
            out.set_xyz(L"x1_axis", L"y1_axis", ridge->center.mid_x(), ridge->center.mid_y());
            out.set_z1_with_clearance(ridge->center.mid_z());
            out.set(L"width", ridge->width_actual + ridge->width_relative);
            const bool at_angle = strategy_.first == measure_type::ridge_id_at_angle ||
                                  strategy_.first == measure_type::ridge_od_at_angle;
            // The strategies at an angle take the ridge's angle, the others an axis number: 1 when
            // the ridge runs along y, otherwise 2. Neither is touched on a regeneration.
            if (picked && at_angle)
                out.set(L"angle", ridge->angle_actual + ridge->angle_relative);
            else if (picked)
                out.set(L"meas_axis_2d", ridge->runs_along_y() ? 1 : 2);
        }
        return;
    case measure_type::corner_id:
    case measure_type::corner_od:
        if (const auto corner = geometry::as_corner(geometry_)) {
            const geometry::point& p = corner->intersection;
            const double xe = corner->x_edge().end_x();
            const double ye = corner->y_edge().end_y();
            // The number tells on which side of the intersection the edges end, counted
            // counter-clockwise from +x +y: 1 is +x +y, 2 is -x +y, 3 is -x -y and 4 is +x -y.
            // With the intersection at 0, 0, xe 20 and ye -10 give 4. An end level with the
            // intersection counts as the minus side.
            if (picked)
                out.set(L"corners", xe > p.x() ? (ye > p.y() ? 1 : 4) : (ye > p.y() ? 2 : 3));
            out.set_xyz(L"x1_axis", L"y1_axis", p.x(), p.y());
            // The spacings carry no sign, as the direction lies in "corners": ends at 20 and -10
            // from an intersection at 0, 0 give 20 and 10.
            out.set_xyz(L"corner_x_spacing", L"corner_y_spacing", std::fabs(xe - p.x()), std::fabs(ye - p.y()));
            out.set_z1_with_clearance(p.z());
        }
        return;
    case measure_type::rectangle_id:
    case measure_type::rectangle_od:
        if (const auto rectangle = geometry::as_rectangle(geometry_)) {
            out.set_xyz(L"x1_axis", L"y1_axis", rectangle->center.x(), rectangle->center.y());
            out.set_z1_with_clearance(rectangle->center.z());
            out.set(L"width", rectangle->width_actual + rectangle->width_relative);
            out.set(L"height", rectangle->height_actual + rectangle->height_relative);
        }
        return;
    case measure_type::circle_id:
    case measure_type::circle_od:
        if (const auto circle = geometry::as_circle(geometry_)) {
            out.set_xyz(L"x1_axis", L"y1_axis", circle->center.x(), circle->center.y());
            out.set_z1_with_clearance(circle->center.z());
            out.set(L"diameter", circle->diameter_actual + circle->diameter_relative);
            // Diameter and center follow each update, while the three angles are set again only on
            // a pick.
            if (picked)
                circle_angles(out, *circle);
        }
        return;
    case measure_type::circle_pair_id:
    case measure_type::circle_pair_od:
        if (const auto pair = geometry::as_circle_pair(geometry_)) {
            const geometry::circle& c1 = pair->circle_1;
            const geometry::circle& c2 = pair->circle_2;
            out.set_xyz(L"x1_axis", L"y1_axis", c1.center.x(), c1.center.y());
            out.set_xyz(L"x2_axis", L"y2_axis", c2.center.x(), c2.center.y());
            // Both heights are written directly, so this strategy does not shift
            // "clearance_height" along with them.
            out.set(L"z1_axis", c1.center.z());
            out.set(L"z2_axis", c2.center.z());
            out.set(L"c1_diameter", c1.diameter_actual + c1.diameter_relative);
            out.set(L"c2_diameter", c2.diameter_actual + c2.diameter_relative);
        }
        return;
    case measure_type::plane_3_points:
        if (const auto plane = geometry::as_plane_points(geometry_)) {
            bool found = true;
            const double clearance = out.number(L"clearance_height", found);
            // The old distance of each point below the clearance has to be read here, before the
            // loop overwrites the three heights.
            const double d[3] = {clearance - out.number(L"z1_axis", found), clearance - out.number(L"z2_axis", found),
                                 clearance - out.number(L"z3_axis", found)};
            const geometry::point* points[] = {&plane->point_1, &plane->point_2, &plane->point_3};
            // Row i names the x, y and z parameters of points[i], so both arrays must stay in the
            // same order.
            const wchar_t* const keys[3][3] = {{L"x1_axis", L"y1_axis", L"z1_axis"},
                                               {L"x2_axis", L"y2_axis", L"z2_axis"},
                                               {L"x3_axis", L"y3_axis", L"z3_axis"}};
            for (int i = 0; i < 3; ++i) {
                out.set_xyz(keys[i][0], keys[i][1], points[i]->x(), points[i]->y());
                out.set(keys[i][2], points[i]->z());
            }
            // Of the three clearances that keep a point's old distance the highest wins, so no
            // point ends up with less than before. With clearance 20 over heights 10, 8 and 5 the
            // distances are 10, 12 and 15. New heights 0, 4 and 1 then ask for 10, 16 and 16,
            // which gives 16. If one of the four parameters is missing, the clearance is not
            // written.
            if (found)
                out.set(L"clearance_height", std::max({out.number(L"z1_axis", found) + d[0],
                                                       out.number(L"z2_axis", found) + d[1],
                                                       out.number(L"z3_axis", found) + d[2]}));
        }
        return;
    case measure_type::point_3d:
        if (const auto line = geometry::as_line(geometry_)) {
            // Set ahead of the reads below, so that whatever the line makes of the flag is already
            // in the coordinates written.
            if (picked)
                line->flipped = true;
            out.set_xyz(L"x1_axis", L"y1_axis", line->start_x(), line->start_y());
            out.set(L"z1_axis", line->start_z());
            out.set_xyz(L"x2_axis", L"y2_axis", line->end_x(), line->end_y());
            out.set(L"z2_axis", line->end_z());
            // The distance is measured between the values the parameters now hold, not between the
            // geometry's ends. Points 0, 0, 0 and 3, 4, 0 give 5. If one of the six is missing,
            // "safety_distance" keeps its value, since the missing one would have counted as 0.
            bool found = true;
            const utility::vector_3d p1(out.number(L"x1_axis", found), out.number(L"y1_axis", found),
                                        out.number(L"z1_axis", found));
            const utility::vector_3d p2(out.number(L"x2_axis", found), out.number(L"y2_axis", found),
                                        out.number(L"z2_axis", found));
            if (found)
                out.set(L"safety_distance", utility::length(p1 - p2));
        }
        return;
    case measure_type::custom_geometry:
        if (const auto custom = geometry::as_custom_geometry(geometry_)) {
            // A rule or link the engine skips leaves one line naming the cycle and what it skipped.
            const auto skipped = [&](const std::wstring& what) {
                utility::write_log(L"custom_cycle::on_geometry_updated() - '" + member_wide_text(cycle_json, "id") +
                                   L"': " + what + L"\n");
            };
            if (picked) {
                // Comes before the rules and links, so that what it assigns is in place when the
                // named values are read further down.
                custom->assign_selection();
                for (const Json::Value* rule : elements(member(cycle_json, "on_selection"))) {
                    // An entry without both texts is passed over with no log line, unlike the two
                    // cases below.
                    if (!member_has_text_form(*rule, "parameter") || !member_has_text_form(*rule, "value"))
                        continue;
                    const std::wstring entry = L"\"on_selection\" entry " + std::to_wstring(entry_num_id(*rule));
                    const std::shared_ptr<cycle::parameter> p =
                        find_parameter(member_wide_text(*rule, "parameter"));
                    if (!p) {
                        skipped(entry + L" names no parameter \"" + member_wide_text(*rule, "parameter") + L"\"");
                        continue;
                    }
                    // The target parameter is handed over because the value must fit its kind.
                    // Without a fitting value the parameter keeps the one it has. Entries run in
                    // their listed order, so a later one for the same parameter wins.
                    if (const std::optional<utility::variant> value = expanded_value(member_text(*rule, "value"), *p))
                        p->set_value(*value);
                    else
                        skipped(entry + L" gives \"" + p->key + L"\" no value of its kind");
                }
            }
            // A parameter that carries no typed value back into the geometry takes the
            // geometry's value on a pick only: a regeneration keeps what the user typed.
            const auto written_back = [&](const std::string& parameter) {
                return std::any_of(custom->links_param_to_geo.begin(), custom->links_param_to_geo.end(),
                                   [&](const geometry::geometry_link& back) { return back.parameter_id == parameter; });
            };
            // The links run after the selection rules, so where both name the same parameter the
            // geometry's value is the one that stays.
            for (const geometry::geometry_link& link : custom->links_geo_to_param) {
                if (!picked && !written_back(link.parameter_id))
                    continue;
                // Links hold their ids in UTF-8, while parameters are looked up by wide key.
                const std::wstring parameter = utility::to_wstring(link.parameter_id, CP_UTF8);
                if (const auto p = find_parameter(parameter))
                    p->set_value(custom->named_value(link.geometry_id, link.value_name));
                else
                    skipped(L"the link from " + utility::to_wstring(link.geometry_id + "." + link.value_name, CP_UTF8) +
                            L" names no parameter \"" + parameter + L"\"");
            }
        }
        return;
    // Any other strategy leaves the parameters untouched.
    default: return;
    }
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
