/*
 * Holds what the single-point cycles share: their result list, the exchange of values between rows
 * and picked geometry, and the posted sequence. Parameter edits flow from the slots to the picked
 * point, and geometry edits flow back into the slots; without a picked point neither direction
 * does anything to coordinates. For output, a cycle works out its own start, macro words and datum
 * shift and passes them as point_output_parts, and write_point_output puts them between the moves
 * and calls that are the same for both.
 */
#include "probing/extensions/renishaw_lathe/cycles/point_body.h"

#include "probing/cnc_definition/base.h"
#include "probing/cycle_values.h"
#include "probing/geometry/point.h"
#include "probing/lathe/macro_output.h"
#include "probing/lathe/results.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/renishaw_lathe/operation_values.h"

#include <cmath>

namespace probing::third_party::renishaw_lathe::cycles {

// The results are stored in the order of this list. The feature-to-feature results come last, and
// just for the datum and inspection categories, which are recognised by key.
void append_point_results(probe_cycle& cycle)
{
    using namespace probing::lathe;
    for (const auto make :
         {make_result_coordinate_setpoint, make_result_coordinate_actual, make_result_coordinate_deviation,
          make_result_size, make_result_size_error, make_result_position_error, make_result_metal_condition,
          make_result_direction_indicator, make_result_out_of_tolerance, make_result_probe_error})
        cycle.measurement_results.push_back(make());
    if (cycle.category.key == CycleCategory::datum().key || cycle.category.key == CycleCategory::inspection().key)
        append_feature_to_feature_results(cycle);
}

// Validation changes other than the remachining condition leave the offset number and the feedback
// direction alone.
void point_validation_changed(const probe_cycle& cycle, const circle_slots& slots, int condition, bool positive)
{
    if (condition != cycle::remachining_condition)
        return;
    follow_rework_action(condition, cycle.validation, slots.tool_adjust_offset_number);
    apply_operation_feedback_direction(cycle.validation, positive, slots.advanced_tool_adjustment_feedback);
}

void point_parameters_updated(probe_cycle& cycle, const circle_slots& slots)
{
    const auto picked = geometry::as_point(cycle.geometry());
    if (!picked)
        return;
    picked->set_x(slots.x_axis_1st->value);
    picked->set_y(slots.y_axis_1st->value);
    picked->set_z(slots.meas_height->value);
    // The angle slot is optional; the test lets cycles without an angle row share this body.
    if (slots.meas_angle)
        picked->angle = cycle::real(slots.meas_angle);
}

// Copies just the edited row, chosen by its id, where point_parameters_updated copies them all.
void point_parameter_input(probe_cycle& cycle, const circle_slots& slots, int id)
{
    // Handled before the geometry is looked up, so the tool is cleared even when no point is
    // picked.
    if (id == 31) {
        clear_tool_list_tool(cycle);
        return;
    }
    const auto picked = geometry::as_point(cycle.geometry());
    if (!picked)
        return;
    if (id == 0)
        picked->set_x(slots.x_axis_1st->value);
    else if (id == 1)
        picked->set_y(slots.y_axis_1st->value);
    else if (id == 2)
        picked->set_z(slots.meas_height->value);
    else if (id == 16 && slots.meas_angle)
        picked->angle = cycle::real(slots.meas_angle);
}

void point_geometry_updated(probe_cycle& cycle, const circle_slots& slots)
{
    const auto picked = geometry::as_point(cycle.geometry());
    if (!picked)
        return;
    cycle::set(slots.x_axis_1st, picked->x());
    cycle::set(slots.y_axis_1st, picked->y());
    // The height is moved together with the clearance. Setting the height alone could leave the
    // clearance below it, and then the toolpath hooks return false: a clearance of 50 does not
    // serve a point raised to 60.
    cycle::move_heights(slots.meas_height, slots.clearance_height, picked->z());
}

// Approaches in two moves, first across at the clearance and then straight to the level, so the
// probe does not travel sideways at measuring depth. The null values leave the other axes out of
// the second move. Vertically the height takes the first place, Y is negated and X takes the
// third: xs 5, ys 20, clearance 50 and level 10 give (50, -20, 5), then (10, none, none).
void write_point_approach(lathe::LatheMacroOutput& out, bool horizontal, double xs, double ys,
                          const utility::variant& level, const utility::variant& clearance,
                          const utility::variant& feed)
{
    const utility::variant none;
    if (horizontal) {
        out.write_protected_move(horizontal, xs, ys, clearance, feed);
        out.write_protected_move(horizontal, none, none, level, feed);
    } else {
        out.write_protected_move(horizontal, clearance, 0.0 - ys, xs, feed);
        out.write_protected_move(horizontal, level, none, none, feed);
    }
}

void write_point_shift(probe_cycle& cycle, const circle_slots& slots, probe_nci_writer& writer,
                       const std::function<cycle::macro_arguments(double)>& shift)
{
    const auto controller = cycle.cnc_definition();
    const auto& offset = slots.work_offset;
    const utility::variant setpoint = cycle::active_value(slots.datum_setpoint);
    // No shift is written without a controller, a usable work offset and a setpoint that differs
    // from zero. An optional offset counts only while enabled, and setpoints within 1e-9 of zero
    // are treated as zero; negative ones beyond that are kept.
    if (!controller || !offset || offset->value.is_null() || (offset->optional && !offset->enabled) ||
        setpoint.is_null() || !(std::fabs(setpoint.to_double()) > 1e-9))
        return;
    controller->output_work_offset_shift(writer, true, offset->value, shift(setpoint.to_double()));
}

// The order matters to the machine: the probe is switched on before the approach and off only
// after the retract, and the datum shift, size branch and result assignments follow the measuring
// line because they deal with what it measured. The feature-to-feature mode row frames the
// sequence with a bare call at the start and the full call at the end; without that row neither is
// written.
void write_point_output(probe_cycle& cycle, const circle_slots& slots, lathe::LatheMacroOutput& out,
                        probe_nci_writer& writer, bool horizontal, unsigned program, bool probe_on, bool probe_off,
                        const point_output_parts& parts)
{
    const utility::variant c = slots.clearance_height->value;
    const utility::variant feed = cycle.operation_tool.feedrate_transitioning;
    const utility::variant none;
    if (slots.feature_to_feature_mode)
        out.write_bare_feature_to_feature_call(cycle, horizontal);
    out.write_tool_calibration_call(cycle.operation_tool.tool_number);
    out.write_probe_on(probe_on);
    write_point_approach(out, horizontal, parts.xs, parts.ys, parts.level, c, feed);
    write_measuring_line(out, slots, program, parts.head, none, false);
    // The retract names just the axis that carries the height, which is the first place vertically
    // and the third horizontally, so the probe leaves along the way it came down.
    out.write_protected_move(horizontal, horizontal ? none : c, none, horizontal ? c : none, feed);
    out.write_probe_off(probe_off);
    write_point_shift(cycle, slots, writer, parts.shift);
    write_size_branch(cycle, slots, out, parts.size_above_first);
    out.write_result_assignments(horizontal, cycle.measurement_results, utility::variant(cycle::integer(slots.meas_axis)));
    if (slots.feature_to_feature_mode)
        out.write_feature_to_feature_call(horizontal, cycle::integer(slots.feature_to_feature_mode), cycle, nullptr,
                                          slots.dimension_tolerance, slots.true_position_tolerance, slots.work_offset,
                                          slots.upper_tolerance_limit, slots.print_data, cycle.measurement_results);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
