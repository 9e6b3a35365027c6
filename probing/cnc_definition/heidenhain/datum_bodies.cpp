/*
 * Links the parameters of the datum cycles with the picked geometry in both directions and turns
 * them into touches. The bind functions look the parameters up by Q number in a list that has been
 * built before. A pick then writes geometry into parameters, the follow functions write parameters
 * back into geometry, and the touch functions read the parameters alone. The shift functions
 * prepare the same parameters for output. Ridge and rectangle bodies share the datum members and
 * end their follow and touch work with the top point or begin with it.
 */
#include "probing/cnc_definition/heidenhain/datum_bodies.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/ridge.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"

namespace probing::heidenhain_detail {

std::vector<list_entry> top_point_entries()
{
    using cnc_definition::heidenhain;
    return {{381, &heidenhain::make_parameter_q381, L"generic_probe_in_ts_axis_text"},
            {382, &heidenhain::make_parameter_q382, L"generic_meas_top_x_text"},
            {383, &heidenhain::make_parameter_q383, L"generic_meas_top_y_text"},
            {384, &heidenhain::make_parameter_q384, L"generic_meas_top_z_text"},
            {333, &heidenhain::make_parameter_q333, L"generic_datum_setpoint_text"}};
}

// The order counts, because a cycle with a shorter list loses entries from the end: the top point
// goes before Q303 and the datum numbers do.
std::vector<list_entry> datum_output_entries()
{
    using cnc_definition::heidenhain;
    return joined({{305, &heidenhain::make_parameter_q305, L"generic_no_in_table_text"},
                   {331, &heidenhain::make_parameter_q331, L"generic_datum_setpoint_text"},
                   {332, &heidenhain::make_parameter_q332, L"generic_datum_setpoint_text"},
                   {303, &heidenhain::make_parameter_q303, L"generic_meas_value_transfer_text"}},
                  top_point_entries());
}

std::vector<list_entry> joined(std::vector<list_entry> first, const std::vector<list_entry>& second)
{
    // The first list is taken by value, so it can grow here without changing the caller's own.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

top_point_members bind_top_point_members(const probe_cycle& cycle)
{
    return {bind(cycle, 381), bind(cycle, 382), bind(cycle, 383), bind(cycle, 384)};
}

datum_members bind_datum_members(const probe_cycle& cycle, int center_x_q, int center_y_q)
{
    // The initialisers follow the field order of datum_members; a field moved there would bind the
    // wrong Q number without a compile error, as the types are the same.
    return {bind(cycle, center_x_q), bind(cycle, center_y_q), bind(cycle, 261), bind(cycle, 260),
            bind_top_point_members(cycle)};
}

void top_point_follow_update(probe_cycle& cycle, const top_point_members& top)
{
    const auto point = geometry::as_point(cycle.meas_top_geometry);
    // The test of the first coordinate stands for the three: a list must hold Q382 to Q384
    // together or not at all.
    if (!point || !top.first)
        return;
    point->set_x(top.first->value);
    point->set_y(top.second->value);
    point->set_z(top.third->value);
}

void top_point_follow_input(probe_cycle& cycle, const top_point_members& top, int id)
{
    const auto point = geometry::as_point(cycle.meas_top_geometry);
    if (!point || !top.first)
        return;
    // One coordinate is moved per entered id, so the other two keep what the geometry holds.
    switch (id) {
    case 382: point->set_x(top.first->value); break;
    case 383: point->set_y(top.second->value); break;
    case 384: point->set_z(top.third->value); break;
    default: break;
    }
}

bool touch_top_point(const top_point_members& top, double safety_distance,
                     const cycle::parameter_ptr& clearance_height, toolpath& path)
{
    // True means that nothing failed, so a caller can end with this call whether or not the top
    // touch is wanted. Q381 at 0 and a list cut before Q381 give the same result.
    if (!top.probe_in_tool_axis || top.probe_in_tool_axis->value.to_int() != 1)
        return true;
    utility::vector_3d down{0, 0, -1};
    return path.measure_point({top.first->value.to_double(), top.second->value.to_double(),
                               top.third->value.to_double()},
                              down, safety_distance, clearance_height->value.to_double());
}

void shift_top_point(const probe_cycle& cycle, const top_point_members& top)
{
    // The test asks whether Q381 is in the list, not whether it is 1, so the coordinates are
    // shifted even when the top touch is switched off.
    if (top.probe_in_tool_axis)
        add_output_shift(cycle, {{top.first, 0}, {top.second, 1}, {top.third, 2}});
}

void shift_datum(const probe_cycle& cycle, const datum_members& m)
{
    // The second number is the axis of the shift: 0 for X, 1 for Y, 2 for Z. Both heights take the
    // Z shift, which keeps the gap between them.
    add_output_shift(cycle, {{m.center_x, 0}, {m.center_y, 1}, {m.measuring_height, 2}, {m.clearance_height, 2}});
    shift_top_point(cycle, m.top);
}

ridge_members bind_ridge_members(const probe_cycle& cycle)
{
    return {bind_datum_members(cycle), bind(cycle, 311), bind(cycle, 272), bind(cycle, 320), bind(cycle, 301)};
}

void ridge_pick(probe_cycle& cycle, const ridge_members& m, bool new_pick)
{
    const auto ridge = geometry::as_ridge(cycle.geometry_);
    if (!ridge)
        return;
    m.datum.center_x->set_value(ridge->center.mid_x());
    m.datum.center_y->set_value(ridge->center.mid_y());
    // The clearance height moves along: with Q261 at -5, Q260 at 20 and a pick at z 0, the heights
    // become 0 and 25.
    move_heights(m.datum.measuring_height, m.datum.clearance_height, ridge->center.mid_z());
    m.width->set_value(ridge->width());
    // The axis is chosen on a new pick alone, so a later refresh of the same geometry keeps an
    // axis the user has entered. A ridge along Y is measured along X, which is 1.
    if (new_pick)
        m.measuring_axis->set_value(ridge->runs_along_y() ? 1 : 2);
}

void ridge_follow_update(probe_cycle& cycle, const ridge_members& m)
{
    if (const auto ridge = geometry::as_ridge(cycle.geometry_)) {
        // The width is computed again after each move of the centre line, and the relative width
        // is taken last so that it is measured against the final actual width. With Q311 at 20 and
        // an actual width of 18 it becomes 2.
        ridge->center.set_mid_x(m.datum.center_x->value);
        ridge->compute_width();
        ridge->center.set_mid_y(m.datum.center_y->value);
        ridge->compute_width();
        ridge->width_relative = m.width->value.to_double() - ridge->width_actual;
        ridge->center.set_mid_z(m.datum.measuring_height->value);
    }
    // This stands outside the block above, so the top point follows even when no ridge is picked.
    top_point_follow_update(cycle, m.datum.top);
}

void ridge_follow_input(probe_cycle& cycle, const ridge_members& m, int id)
{
    // The top point comes before the ridge test for the same reason as in ridge_follow_update: it
    // does not depend on a picked ridge.
    top_point_follow_input(cycle, m.datum.top, id);
    const auto ridge = geometry::as_ridge(cycle.geometry_);
    if (!ridge)
        return;
    // The ids 321 and 322 match the default centre numbers that bind_ridge_members uses; a cycle
    // with other centre numbers would need its own cases.
    switch (id) {
    case 261: ridge->center.set_mid_z(m.datum.measuring_height->value); break;
    case 311: ridge->width_relative = m.width->value.to_double() - ridge->width_actual; break;
    case 321:
        ridge->center.set_mid_x(m.datum.center_x->value);
        ridge->compute_width();
        break;
    case 322:
        ridge->center.set_mid_y(m.datum.center_y->value);
        ridge->compute_width();
        break;
    default: break;
    }
}

bool ridge_touches(probe_cycle& cycle, const ridge_members& m, toolpath& path, bool keep_down, bool outside)
{
    const datum_members& d = m.datum;
    if (!clearance_above(d.measuring_height, d.clearance_height))
        return false;
    const double safety = safety_distance(cycle, m.setup_clearance);
    // The angle is the direction of measuring: 2 gives 90 degrees, along Y, and any other value
    // gives 0, along X.
    const double angle = m.measuring_axis->value.to_int() == 2 ? 90.0 : 0.0;
    const utility::vector_3d center{d.center_x->value.to_double(), d.center_y->value.to_double(),
                                    d.measuring_height->value.to_double()};
    // The size is noted, but the result is not looked at here, so the touches are still tried.
    cycle::note_size_not_above_zero(m.width);
    // A failed measurement ends the cycle here, before the top touch adds its moves.
    if (!path.measure_ridge(center, angle, m.width->value.to_double(), 0.0, safety,
                            d.clearance_height->value.to_double(), keep_down, outside, false))
        return false;
    return touch_top_point(d.top, safety, d.clearance_height, path);
}

rectangle_members bind_rectangle_members(const probe_cycle& cycle)
{
    return {bind_datum_members(cycle), bind(cycle, 323), bind(cycle, 324), bind(cycle, 320), bind(cycle, 301)};
}

void rectangle_pick(probe_cycle& cycle, const rectangle_members& m)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry_);
    if (!rectangle)
        return;
    m.datum.center_x->set_value(rectangle->center.x());
    m.datum.center_y->set_value(rectangle->center.y());
    // Both heights go through move_heights, so the gap the user has set above the measuring height
    // outlasts the pick.
    move_heights(m.datum.measuring_height, m.datum.clearance_height, rectangle->center.z());
    m.width->set_value(rectangle->width());
    m.height->set_value(rectangle->height());
}

void rectangle_follow_update(probe_cycle& cycle, const rectangle_members& m)
{
    if (const auto rectangle = geometry::as_rectangle(cycle.geometry_)) {
        rectangle->center.set_x(m.datum.center_x->value);
        rectangle->center.set_y(m.datum.center_y->value);
        // The actual size stays as picked and the difference is stored beside it: Q323 at 60 with
        // an actual width of 58 gives 2, and a smaller Q323 gives a negative value.
        rectangle->width_relative = m.width->value.to_double() - rectangle->width_actual;
        rectangle->height_relative = m.height->value.to_double() - rectangle->height_actual;
        rectangle->center.set_z(m.datum.measuring_height->value);
    }
    // The top point has its own geometry and follows with or without a rectangle.
    top_point_follow_update(cycle, m.datum.top);
}

void rectangle_follow_input(probe_cycle& cycle, const rectangle_members& m, int id)
{
    top_point_follow_input(cycle, m.datum.top, id);
    const auto rectangle = geometry::as_rectangle(cycle.geometry_);
    if (!rectangle)
        return;
    // Unlike the full update, this touches just the value that belongs to the entered id; an id
    // that is not listed leaves the rectangle as it is.
    switch (id) {
    case 261: rectangle->center.set_z(m.datum.measuring_height->value); break;
    case 321: rectangle->center.set_x(m.datum.center_x->value); break;
    case 322: rectangle->center.set_y(m.datum.center_y->value); break;
    case 323: rectangle->width_relative = m.width->value.to_double() - rectangle->width_actual; break;
    case 324: rectangle->height_relative = m.height->value.to_double() - rectangle->height_actual; break;
    default: break;
    }
}

bool rectangle_touches(probe_cycle& cycle, const rectangle_members& m, toolpath& path, bool outside)
{
    const datum_members& d = m.datum;
    // The heights are checked before anything is added to the path, so a refusal leaves it
    // unchanged.
    if (!clearance_above(d.measuring_height, d.clearance_height))
        return false;
    const double safety = safety_distance(cycle, m.setup_clearance);
    const utility::vector_3d center{d.center_x->value.to_double(), d.center_y->value.to_double(),
                                    d.measuring_height->value.to_double()};
    cycle::note_size_not_above_zero(m.width);
    cycle::note_size_not_above_zero(m.height);
    // Q301 at 0 is passed on as true, any other value as false. As with the ridge, a failure here
    // skips the top touch.
    if (!path.measure_rectangle_with_options(center, 2, 1, m.width->value.to_double(), m.height->value.to_double(),
                                             safety, d.clearance_height->value.to_double(),
                                             m.rise_between->value.to_int() == 0, outside))
        return false;
    return touch_top_point(d.top, safety, d.clearance_height, path);
}

}  // namespace probing::heidenhain_detail
