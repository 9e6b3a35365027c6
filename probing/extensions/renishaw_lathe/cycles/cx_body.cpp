/*
 * Builds, draws and posts a diameter cycle that touches the circle at evenly spaced angles.
 * build_multi_position fills the shared circle_slots, and the other two functions read their
 * values back from there. The outside flag runs through all three: it sets the list order of the
 * tolerances, the side from which the circle is touched and the sign of the R word. Posting
 * borrows write_size_branch from the circle cycles but writes its own measuring call.
 */
#include "probing/extensions/renishaw_lathe/cycles/cx_body.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/macro_output.h"
#include "probing/lathe/parameters.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/help_keys.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <vector>

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::active_value;
using cycle::parameter_ptr;
using utility::variant;

// The order of the add calls is the order in which parameters join the cycle, so moving a line
// changes the list. Each slot and the cycle refer to the same parameter object.
void build_multi_position(probe_cycle& cycle, circle_slots& slots, bool outside)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    // Validation is switched on here for the inspection category only; other categories keep the
    // value they had.
    if (cycle.category.key == CycleCategory::inspection().key)
        cycle.validation_shown = true;
    append_circle_results(cycle);

    // Both take the bore's help pictures.
    const auto image = [](const wchar_t* what) { return std::wstring(L"bore_horizontal_") + what + L"_image"; };
    // Builds the key from the middle part: "x1" gives "bore_horizontal_x1_text", and the picture
    // key ends in "_image" instead.
    const auto text = [](const wchar_t* what) { return std::wstring(L"bore_horizontal_") + what + L"_text"; };
    add(cycle, slots.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
    add(cycle, slots.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
    add(cycle, slots.diameter, make_parameter_diameter(image(L"diameter"), text(L"diameter")));
    add(cycle, slots.meas_height, lathe::make_parameter_meas_height(image(L"z1"), text(L"z1")));
    add(cycle, slots.safety_distance, lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety")));
    add(cycle, slots.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    add(cycle, slots.readings, make_parameter_readings(keys::empty_key(), keys::empty_key()));
    add(cycle, slots.overtravel,
        make_parameter_overtravel(L"probe_overtravel_distance_generic_image", L"probe_overtravel_distance_generic_text"));
    add(cycle, slots.print_data, make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text"));

    // The five tolerance rows are wrapped in lambdas because both cycles take the same rows in
    // different orders; the definitions add nothing until they are called below.
    const auto dimension_tolerance = [&] {
        add(cycle, slots.dimension_tolerance,
            make_parameter_dimension_tolerance(L"width_dimension_tolerance_generic_image",
                                               L"width_dimension_tolerance_generic_text", false));
    };
    const auto remachining_tolerance = [&] {
        add(cycle, slots.tool_tolerance_zone_value,
            make_parameter_tool_tolerance_zone_value(L"remaching_tolerance_value_generic_image",
                                                     L"remaching_tolerance_value_generic_text"));
    };
    const auto true_position = [&] {
        add(cycle, slots.true_position_tolerance,
            make_parameter_true_position_tolerance(L"true_position_tolerance_generic_image",
                                                   L"true_position_tolerance_generic_text", false));
    };
    const auto upper_limit = [&] {
        add(cycle, slots.upper_tolerance_limit,
            make_parameter_upper_tolerance_limit(L"upper_tolerance_limit_generic_image",
                                                 L"upper_tolerance_limit_generic_text", false));
    };
    const auto null_band = [&] {
        add(cycle, slots.null_band,
            make_parameter_null_band(L"tool_adjustment_tolerance_zone_generic_image",
                                     L"tool_adjustment_tolerance_zone_generic_text", false));
    };
    // Both branches must call all five lambdas, since posting reads each of these slots for either
    // cycle.
    if (outside) {
        upper_limit();
        null_band();
        remachining_tolerance();
        dimension_tolerance();
        true_position();
    } else {
        dimension_tolerance();
        remachining_tolerance();
        true_position();
        upper_limit();
        null_band();
    }
}

// Answers false without drawing when the clearance check on the two heights fails; otherwise the
// answer is that of measure_circle.
bool multi_position_toolpath(const probe_cycle& cycle, const circle_slots& slots, bool outside, toolpath& path)
{
    if (!cycle::clearance_above(slots.meas_height, slots.clearance_height))
        return false;
    const int readings = cycle::integer(slots.readings);
    std::vector<double> angles;
    // Four readings give 0, 90, 180 and 270 degrees; the full turn is not repeated as 360. With
    // zero readings the loop does not run, so there is no division by zero and the list stays
    // empty. The 360.0 keeps the step fractional, as for 7 readings.
    for (int i = 0; i < readings; ++i)
        angles.push_back(i * (360.0 / readings));
    const double r = cycle.operation_tool.effective_radius();
    cycle::note_size_not_above_zero(slots.diameter);
    // The tool radius is added to both the safety distance and the clearance, so the path keeps
    // these gaps from the edge of the probe tip and not from its centre.
    return path.measure_circle(utility::vector_3d(cycle::real(slots.x_axis_1st), cycle::real(slots.y_axis_1st),
                                                  cycle::real(slots.meas_height)),
                               cycle::real(slots.diameter), angles, cycle::real(slots.safety_distance) + r,
                               cycle::real(slots.clearance_height) + r, true, outside, false, true);
}

// Takes one approach position beside the circle and leaves the spacing of the touches to the
// macro, which receives the number of readings. The angles of multi_position_toolpath are not
// posted.
bool multi_position_output(probe_cycle& cycle, const circle_slots& slots, bool outside, int program_vertical,
                           int program_horizontal, probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool horizontal = output_horizontal(cycle);
    const auto extension = cycle.extension();
    lathe::LatheMacroOutput out(&writer, extension ? controller_family(*extension) : family_unsupported,
                                macro_variable_dialect(), cycle.category);
    const double radius = cycle.operation_tool.effective_radius();
    const double s = cycle::real(slots.safety_distance);
    // Measured from the circle's edge: outward for an outside diameter, inward for a bore. With x1
    // = 0, diameter 40, s = 5 and radius 3 the start position is 20 + 8 = 28 outside and 20 - 8 =
    // 12 inside.
    const double stand_off = outside ? s + radius : -(s + radius);
    const variant a = cycle::real(slots.x_axis_1st) + cycle::real(slots.diameter) / 2.0 + stand_off;
    const variant y1 = cycle::real(slots.y_axis_1st);
    const variant level = probing::lathe::off_face(cycle.output_frame(), cycle::real(slots.meas_height), -radius);
    const variant clearance = slots.clearance_height->value;
    const variant feed = cycle.operation_tool.feedrate_transitioning;
    const variant none;

    out.write_tool_calibration_call(cycle.operation_tool.tool_number);
    out.write_probe_on(probe_on);
    // The first move reaches the start position at clearance and the second changes only the
    // height. Swapping them would carry the probe sideways at measuring depth.
    if (horizontal) {
        out.write_protected_move(horizontal, a, y1, clearance, feed);
        out.write_protected_move(horizontal, none, none, level, feed);
    } else {
        // When vertical, the heights are on the first axis and the start position on the third,
        // with Y negated.
        out.write_protected_move(horizontal, clearance, -y1.to_double(), a, feed);
        out.write_protected_move(horizontal, level, none, none, feed);
    }

    writer.write_sequence_number();
    // The call and its words form one block, so end_line comes only after the W word.
    out.write_macro_call(static_cast<unsigned>(horizontal ? program_horizontal : program_vertical));
    out.write_size_x(active_value(slots.diameter));
    out.write_argument_h(active_value(slots.dimension_tolerance));
    out.write_argument_m(active_value(slots.true_position_tolerance));
    out.write_argument_q(active_value(slots.overtravel));
    const variant readings = active_value(slots.readings);
    // An inactive count stays null instead of becoming 0; an active one is cut to a whole number.
    out.write_argument_j_no_siemens(readings.is_null() ? readings : variant(readings.to_int()));
    // R holds the bare safety distance with the side as its sign; the tool radius is included only
    // in the approach position.
    out.write_argument_r(outside ? s : -s);
    out.write_argument_u(active_value(slots.upper_tolerance_limit));
    out.write_argument_v(active_value(slots.null_band));
    out.write_argument_w(active_value(slots.print_data));
    writer.end_line();

    // Leaves along the height axis alone, so the probe is clear of the part's measuring level
    // before it is switched off.
    out.write_protected_move(horizontal, horizontal ? none : clearance, none, horizontal ? clearance : none, feed);
    out.write_probe_off(probe_off);
    // The bore passes the "above" condition first, the outside diameter the "below" one.
    write_size_branch(cycle, slots, out, !outside);
    out.write_result_assignments(horizontal, cycle.measurement_results, none);
    return true;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
