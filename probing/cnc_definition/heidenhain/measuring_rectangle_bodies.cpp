/*
 * Supplies the work behind a cycle that measures a rectangle: its list and results, the exchange
 * between parameters and picked geometry, the touches and the output shift. build_rectangle_cycle
 * comes first and returns the bound members that the other functions take. A pick writes geometry
 * into parameters and moves the size limits along; rectangle_follow and rectangle_input go the
 * other way. The checks on heights and sizes run just before the path is made, and the shift is
 * applied when output is prepared.
 */
#include "probing/cnc_definition/heidenhain/measuring_rectangle_bodies.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/rectangle.h"
#include "probing/output/toolpath.h"
#include "probing/probe_cycle.h"
#include "probing/rework_tool_parameter.h"

namespace probing::heidenhain_detail {

rectangle_measure_members build_rectangle_cycle(probe_cycle& cycle, std::uint64_t count)
{
    using cnc_definition::heidenhain;
    start_measuring_cycle(cycle, true,
                          {heidenhain::make_result_x_axis_setpoint(), heidenhain::make_result_y_axis_setpoint(),
                           heidenhain::make_result_width_setpoint(), heidenhain::make_result_height_setpoint(),
                           heidenhain::make_result_x_axis_actual(), heidenhain::make_result_y_axis_actual(),
                           heidenhain::make_result_width_actual(), heidenhain::make_result_height_actual(),
                           heidenhain::make_result_x_axis_deviation(), heidenhain::make_result_y_axis_deviation(),
                           heidenhain::make_result_width_deviation(), heidenhain::make_result_height_deviation(),
                           heidenhain::make_result_within_tolerance(), heidenhain::make_result_rework_required(),
                           heidenhain::make_result_scrap()},
                          true);
    // The maximum stands before the minimum for both sides in this list, which is the reverse of
    // the member order used below.
    append_cut_list(cycle, count,
                    {{273, &heidenhain::make_parameter_q273, L"generic_center_x_text"},
                     {274, &heidenhain::make_parameter_q274, L"generic_center_y_text"},
                     {282, &heidenhain::make_parameter_q282, L"generic_width_text"},
                     {283, &heidenhain::make_parameter_q283, L"generic_height_text"},
                     {261, &heidenhain::make_parameter_q261, L"generic_measuring_height_text"},
                     {320, &heidenhain::make_parameter_q320, L"generic_safety_distance_text"},
                     {260, &heidenhain::make_parameter_q260, L"generic_clearance_height_text"},
                     {301, &heidenhain::make_parameter_q301, L"generic_setup_clearance_text"},
                     {284, &heidenhain::make_parameter_q284, L"generic_width_max_limit_text"},
                     {285, &heidenhain::make_parameter_q285, L"generic_width_min_limit_text"},
                     {286, &heidenhain::make_parameter_q286, L"generic_height_max_limit_text"},
                     {287, &heidenhain::make_parameter_q287, L"generic_height_min_limit_text"},
                     {279, &heidenhain::make_parameter_q279, L"generic_center_tolerance_x_text"},
                     {280, &heidenhain::make_parameter_q280, L"generic_center_tolerance_y_text"},
                     {281, &heidenhain::make_parameter_q281, L"generic_meas_log_text"},
                     {309, &heidenhain::make_parameter_q309, L"generic_pmg_stop_text"},
                     tool_entry()});
    // The values fill the struct by position, so this order must match its declaration: 285 before
    // 284 and 287 before 286, minimum first. Changing the struct's order without this line would
    // swap roles silently, as the members share one type. Binding needs the finished list and
    // therefore comes last.
    return {bind(cycle, 273), bind(cycle, 274), bind(cycle, 282), bind(cycle, 283), bind(cycle, 261),
            bind(cycle, 320), bind(cycle, 260), bind(cycle, 301), bind(cycle, 285), bind(cycle, 284),
            bind(cycle, 287), bind(cycle, 286), bind(cycle, 330)};
}

const result_expressions& rectangle_result_expressions()
{
    // Keys are result ids, and a result added to the cycle needs an entry here, or its line gets
    // "ERROR" as expression. Ids 3, 4, 6 and 7 are written as differences of values that also
    // appear alone: with Q154 at 50.02 and Q164 at 0.02, id 6 works out to 50. The table is
    // static, so the returned reference stays valid after the call.
    static const result_expressions table = {
        {3, L"(Q151 - Q161)"}, {4, L"(Q152 - Q162)"}, {6, L"(Q154 - Q164)"}, {7, L"(Q155 - Q165)"},
        {10, L"Q151"},         {11, L"Q152"},         {13, L"Q154"},         {14, L"Q155"},
        {17, L"Q161"},         {18, L"Q162"},         {20, L"Q164"},         {21, L"Q165"},
        {30, L"Q180"},         {31, L"Q181"},         {32, L"Q182"}};
    return table;
}

void rectangle_pick(probe_cycle& cycle, const rectangle_measure_members& m)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry_);
    // Without a rectangle the parameters keep their values.
    if (!rectangle)
        return;
    m.center_x->set_value(rectangle->center.x());
    m.center_y->set_value(rectangle->center.y());
    move_heights(m.measuring_height, m.clearance_height, rectangle->center.z());
    m.width->set_value(rectangle->width());
    m.height->set_value(rectangle->height());
    // The limits move after the sides are set, because move_limits reads the side's new and
    // previous values. A width going from 40 to 50 takes a maximum of 40.2 to 50.2.
    move_limits(m.width, m.width_maximum, m.width_minimum);
    move_limits(m.height, m.height_maximum, m.height_minimum);
}

void rectangle_follow(probe_cycle& cycle, const rectangle_measure_members& m)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry_);
    if (!rectangle)
        return;
    // The limits are left alone here, as this direction changes no nominal. The rectangle has no
    // place for the clearance height; its z comes from the measuring height.
    rectangle->center.set_x(m.center_x->value);
    rectangle->center.set_y(m.center_y->value);
    rectangle->set_width(m.width->value);
    rectangle->set_height(m.height->value);
    rectangle->center.set_z(m.measuring_height->value);
}

void rectangle_input(probe_cycle& cycle, const rectangle_measure_members& m, int id)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry_);
    // The rectangle may be null from here on, so each branch that uses it tests it first. Ids
    // without a case, such as the limits 284 to 287, change nothing else: a limit typed by the
    // user stands until its nominal changes next.
    switch (id) {
    case 282:
        // Moving the limits needs no geometry, so it stays outside the test and also works for a
        // cycle with no pick.
        move_limits(m.width, m.width_maximum, m.width_minimum);
        if (rectangle)
            rectangle->set_width(m.width->value);
        break;
    case 283:
        move_limits(m.height, m.height_maximum, m.height_minimum);
        if (rectangle)
            rectangle->set_height(m.height->value);
        break;
    // A tool entered by hand no longer has to match the one picked from the tool list, so that
    // selection is dropped.
    case 330: clear_tool_list_tool(cycle); break;
    case 261:
        if (rectangle)
            rectangle->center.set_z(m.measuring_height->value);
        break;
    case 273:
        if (rectangle)
            rectangle->center.set_x(m.center_x->value);
        break;
    case 274:
        if (rectangle)
            rectangle->center.set_y(m.center_y->value);
        break;
    default: break;
    }
}

bool rectangle_touches(probe_cycle& cycle, const rectangle_measure_members& m, toolpath& path, bool outside)
{
    if (!cycle::clearance_above(m.measuring_height, m.clearance_height))
        return false;
    // These two calls do not end the function: their results are not used, the path is still asked
    // for the touches, and its answer is what the caller gets.
    cycle::note_size_not_above_zero(m.width);
    cycle::note_size_not_above_zero(m.height);
    // The centre takes its z from the measuring height, so the touches lie at that level. Q301
    // goes in as a flag that is true for 0 and false for any other number.
    return path.measure_rectangle_with_options(
        {m.center_x->value.to_double(), m.center_y->value.to_double(), m.measuring_height->value.to_double()}, 0, 0,
        m.width->value.to_double(), m.height->value.to_double(),
        safety_distance(cycle, m.setup_clearance), m.clearance_height->value.to_double(),
        m.rise_between->value.to_int() == 0, outside);
}

void prepare_rectangle_output(probe_cycle& cycle, const rectangle_measure_members& m)
{
    prepare_tool_parameter(cycle, m.tool);
    // Only positions are shifted: the centre along x and y, both heights along z. Width, height,
    // limits and tolerances are lengths and stay out of the list; adding a shift to them would
    // change the size being measured.
    add_output_shift(cycle, {{m.center_x, 0}, {m.center_y, 1}, {m.measuring_height, 2}, {m.clearance_height, 2}});
}

}  // namespace probing::heidenhain_detail
