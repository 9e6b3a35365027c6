/*
 * Measures a rectangular boss or pocket by posting the same probing program twice, once across the
 * width and once across the height. build_parameters makes the rows and results which the later
 * methods read, and hands the common ones to roles_, through which the tool list, validation and
 * feature-to-feature helpers reach them. on_generate_toolpath draws the motion from the rows,
 * on_prepare_output moves them into the output plane, and on_output_after_coordinates writes the
 * program from what that leaves. The second run starts from the centre which the first one found,
 * so the order of the two runs matters.
 */
#include "probing/extensions/renishaw/cycles/measure_rectangle.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/remachining_tool_offset.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"

#include <cmath>

namespace probing::third_party::renishaw::cycles {

// Boss and pocket share one class and one program family; the identity chosen here, with its
// measure type, is what tells them apart.
measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
    : rectangle_cycle(family_width)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"rectangle_outside", L"Rectangle Outside", L"", 2014,
                                                L"IDB_TCH_O9812_outside_display_image",
                                                L"Cycle Rectangle Outside (O9812)", measure_type::rectangle_od}
                               : cycle_identity{L"rectangle_inside", L"Rectangle Inside", L"", 2013,
                                                L"IDB_TCH_O9812_inside_display_image",
                                                L"Cycle Rectangle Inside (O9812)", measure_type::rectangle_id});
}

// The new cycle keeps the category and the side but takes over no values; build_parameters has yet
// to fill its rows.
std::shared_ptr<probe_cycle> measure_rectangle::create_instance() const
{
    return std::make_shared<measure_rectangle>(category, outside());
}

std::shared_ptr<probe_cycle> measure_rectangle::copy_instance() const { return std::make_shared<measure_rectangle>(*this); }

bool measure_rectangle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    // Only inspection shows the tool list, while the validation page stays hidden in every
    // category.
    tool_list_shown = inspection;
    validation_shown = false;

    using namespace probing::cycle;
    // Each run reports its own status, so the position, metal condition, tolerance and probe flags
    // appear twice: 48 to 51 for the width and 52 to 55 for the height, in the same order.
    measurement_results = {make_result_center_x_setpoint(),
                           make_result_center_y_setpoint(),
                           make_result_width_setpoint(),
                           make_measurement_result(25, L"height_setpoint", L"Nominal: Height", true),
                           make_result_center_x_actual(),
                           make_result_center_y_actual(),
                           make_result_width_actual(),
                           make_measurement_result(26, L"height_actual", L"Actual: Height", true),
                           make_result_center_x_deviation(),
                           make_result_center_y_deviation(),
                           make_result_width_deviation(),
                           make_measurement_result(27, L"height_deviation", L"Deviation: Height", true),
                           make_measurement_result(48, L"width_position_error", L"Width true pos. error", true),
                           make_measurement_result(49, L"width_metal_condition", L"Width metal condition", true),
                           make_measurement_result(50, L"width_out_of_tolerance", L"Width out of tolerance flag", true),
                           make_measurement_result(51, L"width_probe_error", L"Width probe error flag", true),
                           make_measurement_result(52, L"height_position_error", L"Height true pos. error", true),
                           make_measurement_result(53, L"height_metal_condition", L"Height metal condition", true),
                           make_measurement_result(54, L"height_out_of_tolerance", L"Height out of tolerance flag", true),
                           make_measurement_result(55, L"height_probe_error", L"Height probe error flag", true)};
    // Has to follow the assignment above, which replaces the whole list and would drop anything
    // appended earlier.
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    parameters.clear();
    add_rectangle_rows(self, handles(), outside(), !outside());
    // Taken only after add_rectangle_rows, since the roles must point at the rows of this build.
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    // The entries are matched by position and share one type, so two swapped rows would still
    // compile and be posted under each other's meaning. The width tolerances fill the slots for
    // the dimension and upper tolerance; the height pair has no slot and is added by hand below.
    const tolerance_rows rows{width_upper_tolerance,     tool_adjust_feedback, tool_tolerance_zone,
                              tool_tolerance_zone_value, width_tolerance,      center_tolerance,
                              tool_adjust_offset_number};
    // Both categories get the same tolerance rows. What differs is their place in the list and the
    // `additional` flag, which is false for inspection and true otherwise.
    const auto add_size_tolerances = [&](bool additional) {
        const auto& dimension_image = dimension_tolerance_image();
        const auto& dimension_text = dimension_tolerance_text();
        add_row(self, width_tolerance, make_parameter_width_tolerance(dimension_image, dimension_text, additional));
        add_row(self, width_upper_tolerance,
                make_parameter_width_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), additional));
        add_row(self, height_tolerance, make_parameter_height_tolerance(dimension_image, dimension_text, additional));
        add_row(self, height_upper_tolerance,
                make_parameter_height_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), additional));
        add_adjustment_rows(self, rows, additional, !additional);
        add_position_and_tool_rows(self, rows, additional);
    };
    if (inspection) {
        add_size_tolerances(false);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_datum_setpoint_rows(self, datum_setpoint_x, datum_setpoint_y);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_size_tolerances(true);
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    // Comes last because it hands over rows that are made at several places above, the tool offset
    // number among them.
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data,
                tool_adjust_offset_number);
    return true;
}

void measure_rectangle::on_tool_list_tool_selected(int)
{
    transfer_tool_offsets(*this, roles_);
}

void measure_rectangle::on_validation_changed(int condition, int)
{
    mark_automatic_tool_offset(*this, roles_, condition);
}

void measure_rectangle::on_parameter_input(int id, const std::wstring& key)
{
    // The base class sees every id first, 70 included, so its own handling is kept.
    rectangle_cycle::on_parameter_input(id, key);
    if (id == 70)
        clear_tool_list_tool(*this);
}

bool measure_rectangle::on_generate_toolpath(toolpath& path)
{
    // Without a clearance plane above the measuring height there is no path at all.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const bool out = outside();
    const double r = operation_tool.effective_radius();
    // A pocket with no active safety distance is entered at its centre, with the probe going down
    // once and staying at depth. The output makes the same choice, so both conditions must change
    // together.
    const bool down_at_centre = !out && !cycle::is_active(*safety_distance);
    // With a radius of 3, a pocket without a safety distance gets an approach of 1.5 * 3 = 4.5;
    // with a safety distance of 5 the approach is 5 + 3 = 8.
    const double approach = down_at_centre ? 1.5 * r : cycle::real(safety_distance) + r;
    // The two size checks do not stop the path; their outcome is not tested here.
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    return path.measure_rectangle(
        utility::vector_3d(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)), {2, 0, 3, 1},
        cycle::real(width), cycle::real(height), approach, cycle::real(clearance_height) + r, down_at_centre, out);
}

bool measure_rectangle::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_adjust_offset_number, true);
    return move_rectangle_into_output_plane(*this, handles(), false);
}

// Called once for each side pair. The two calls differ in axis, size and the two tolerances, while
// the centre tolerance, offsets and print word are the same in both blocks.
void measure_rectangle::write_measuring_block(const macro_call_writer& out, bool along_y, double size,
                                              const parameter_ptr& dimension, const parameter_ptr& upper) const
{
    const bool outer = outside();
    const double r = operation_tool.effective_radius();
    // Below control version 2018 the probe radius is part of the clearance, from 2018 on it is
    // left out. A safety distance of 5 with a radius of 3 gives 8 before and 5 after.
    const double s = cycle::real(safety_distance) + (out.control_version >= 2018 ? 0.0 : r);
    out.writer.write_sequence_number();
    out.write_macro_call(program_number(out.controller_kind, family_width));
    if (along_y)
        out.write_width_y(size);
    else
        out.write_width_x(size);
    // Without Z and R words the program measures at the depth where the probe already stands,
    // which is why the caller lowers it first in that case.
    if (outer || cycle::is_active(*safety_distance)) {
        out.write_z(cycle::real(meas_height) - r);
        // The sign carries the side: a clearance of 8 is passed as 8 for a boss and as -8 for a
        // pocket.
        out.write_r_radial_clearance(outer ? s : -s);
    }
    write_measuring_words(out, {dimension, center_tolerance, probe_overtravel, work_offset, custom_tool_number,
                                tool_adjust_offset_number, tool_adjust_feedback, upper, tool_tolerance_zone,
                                print_data});
    out.writer.end_line();
}

bool measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const variant none;
    const double zc = cycle::real(clearance_height);
    // When the frame swaps the axes, the width lies along Y and the height along X, so both runs
    // and the move between them change letters.
    const bool quarter = output_frame().swaps_axes();
    open_output(out, *this, roles_, probe_on);
    out.write_protected_move(x_axis->value, y_axis->value, zc, operation_tool.feedrate_transitioning);
    // The counterpart of the omitted Z word: the probe goes down at the centre before the first
    // run.
    if (!outside() && !cycle::is_active(*safety_distance))
        out.write_protected_move(none, none, cycle::real(meas_height) - operation_tool.effective_radius(), none);
    write_measuring_block(out, quarter, cycle::real(width), width_tolerance, width_upper_tolerance);
    // Written between the runs, while the variables still hold the width results; the second call
    // runs the same program.
    out.output_first_call_results(measurement_results, 1);
    // Only the axis just measured is corrected, from the nominal centre to the measured one, so
    // that the second run crosses the middle of the feature. The other axis and Z stay where they
    // are.
    if (quarter)
        out.write_protected_move(none, out.y_actual_variable(), none, none);
    else
        out.write_protected_move(out.x_actual_variable(), none, none, none);
    // The negated flag keeps the second run on the axis which the first one did not measure.
    write_measuring_block(out, !quarter, cycle::real(height), height_tolerance, height_upper_tolerance);
    out.write_protected_move(none, none, zc, none);
    out.write_probe_off(probe_off);
    write_datum_shift(out, *this, work_offset, datum_setpoint_x, datum_setpoint_y);
    // Assigns the results of the second run, so it must stay behind that block; the index 2 pairs
    // with the 1 used after the first.
    out.assign_result_variables(measurement_results, 2, true);
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
