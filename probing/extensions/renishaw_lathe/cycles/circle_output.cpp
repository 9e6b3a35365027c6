/*
 * Posts the NC text of a circle measuring cycle, for a boss or a bore, on horizontal and vertical
 * lathes. circle_output approaches, hands the cycle's leading values to write_measuring_line as a
 * measuring_head, then retracts and writes the tolerance branch and the results. The head carries
 * its values in two shapes, as address words and as HMI places, because the Siemens HMI list tells
 * values apart by position alone. Slot values are read as they stand, so the parameters must
 * already be in the output frame when circle_output runs.
 */
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cycle_values.h"
#include "probing/lathe/macro_output.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"
#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/evaluation_words.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include "probing/lathe/frame_moves.h"
#include <vector>
#include <numbers>

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::active_value;
using utility::variant;

namespace circle_output_local {

// Null stays null, so an inactive parameter leaves its place empty instead of turning into 0.
variant as_integer(const variant& value)
{
    return value.is_null() ? value : variant(value.to_int());
}

// The HMI places after the cycle's own: J, E, F, H, M, Q, (R), S, T, an empty one, U, V, W.
void append_common_places(std::vector<hmi_place>& places, probe_nci_writer& writer, const circle_slots& slots,
                          const variant& r, bool r_place)
{
    const auto put = [&](const variant& value, int format) { places.push_back({value, format}); };
    // The tolerances, the overtravel and R: plain values in the coordinate format.
    const auto put_value = [&](const variant& value) { places.push_back({value, 2, written_role::value}); };
    put(as_integer(active_value(slots.tool_offset_column)), 1);
    put_value(active_value(slots.experience_value));
    put_value(active_value(slots.tool_adjustment_feedback));
    put_value(active_value(slots.dimension_tolerance));
    put_value(active_value(slots.true_position_tolerance));
    put_value(active_value(slots.overtravel));
    // Without the R place everything after it moves up by one, so the flag has to match the
    // argument list of the called program.
    if (r_place)
        put_value(r);
    // This call has a side effect: with an active work offset it also marks the datum and the work
    // offset as updated in the writer.
    places.push_back(work_offset_place(writer, slots.work_offset));
    put(as_integer(active_value(slots.tool_adjust_offset_number)), 4);
    // The empty place still writes its comma, which keeps U, V and W at their positions.
    put(variant(), 0);
    put_value(active_value(slots.upper_tolerance_limit));
    put(active_value(slots.null_band), 4);
    // A print value of 0 leaves the place empty, just like an inactive parameter.
    const variant print = active_value(slots.print_data);
    put(print.is_null() || print.to_int() == 0 ? variant() : as_integer(print), 4);
}

}  // namespace circle_output_local

// Writes the measuring call in the form the controller family takes. Outside Siemens the macro
// call comes first and the words follow it in the same block. r_place matters to the HMI list
// alone.
void write_measuring_line(lathe::LatheMacroOutput& out, const circle_slots& slots, unsigned program,
                          const measuring_head& head, const variant& r, bool r_place)
{
    probe_nci_writer& writer = *out.writer;
    if (out.controller_family != family_siemens) {
        writer.write_sequence_number();
        out.write_macro_call(program);
        head.words(out);
        write_evaluation_words(out, slots, r, false);
        writer.end_line();
        return;
    }
    const siemens_form form = current_siemens_form();
    // Here the words stand before the call, the reverse of the other forms, and the last argument
    // makes write_evaluation_words lead with J.
    if (form == siemens_form::standard) {
        writer.write_sequence_number();
        head.words(out);
        write_evaluation_words(out, slots, r, true);
        out.write_macro_call(program);
        writer.end_line();
    } else if (form == siemens_form::hmi) {
        writer.write_sequence_number();
        out.write_macro_call(program);
        // A copy, because head is const and the common places are appended behind its own.
        std::vector<hmi_place> places = head.places;
        circle_output_local::append_common_places(places, writer, slots, r, r_place);
        write_place_list(writer, places);
        writer.end_line();
    }
}

// Tests the measured size error against a symmetric zone. With a tolerance of 0.05 the conditions
// are error GT 0.05 and error LT -0.05, so an error of exactly 0.05 meets neither. above_first
// picks the condition passed first; circle_output sets it for bores.
void write_size_branch(probe_cycle& cycle, const circle_slots& slots, const lathe::LatheMacroOutput& out,
                       bool above_first)
{
    const auto controller = cycle.cnc_definition();
    // The tolerance slot may be empty, so it is tested before its value is read below.
    if (!controller || !slots.tool_tolerance_zone_value || !cnc_definition::writes_branch(cycle.validation))
        return;
    probe_nci_writer& writer = *out.writer;
    const double tolerance = cycle::real(slots.tool_tolerance_zone_value);
    const std::wstring v = out.size_error_variable();
    const std::wstring above = L"[" + v + L" GT " + writer.format_value(tolerance, 4) + L"]";
    const std::wstring below = L"[" + v + L" LT " + writer.format_value(-tolerance, 4) + L"]";
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        above_first ? above : below, above_first ? below : above);
}

bool circle_output(probe_cycle& cycle, const circle_slots& slots, circle_kind kind, int program_vertical,
                   int program_horizontal, probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool outside = kind.outside;
    // The three-point bore calls the feature-to-feature macro after probe on, the others first.
    const bool late_call = kind.three_point && !outside;
    const bool horizontal = output_horizontal(cycle);
    const auto extension = cycle.extension();
    lathe::LatheMacroOutput out(&writer, extension ? controller_family(*extension) : family_unsupported,
                                macro_variable_dialect(), cycle.category);
    const double radius = cycle.operation_tool.effective_radius();
    const double x1 = cycle::real(slots.x_axis_1st);
    const double y1 = cycle::real(slots.y_axis_1st);
    const variant a = probing::lathe::off_face(cycle.output_frame(), cycle::real(slots.meas_height), -radius);
    const variant clearance = slots.clearance_height->value;
    const double s = cycle::real(slots.safety_distance);
    const variant feed = cycle.operation_tool.feedrate_transitioning;
    // A boss always works with the safety distance, a bore only when that parameter is enabled.
    // The flag decides whether the probe goes to depth before the call or the call receives the
    // level and R.
    const bool safety_on = outside || slots.safety_distance->enabled;
    const variant none;

    if (slots.feature_to_feature_mode && !late_call)
        out.write_bare_feature_to_feature_call(cycle, horizontal);
    out.write_tool_calibration_call(cycle.operation_tool.tool_number);
    out.write_probe_on(probe_on);
    if (slots.feature_to_feature_mode && late_call)
        out.write_bare_feature_to_feature_call(cycle, horizontal);
    // Heights go on the third axis when horizontal and on the first when vertical, where Y also
    // changes sign. For x1 = 10, y1 = 5 and clearance 50 the targets are 10, 5, 50 and 50, -5, 10.
    if (horizontal)
        out.write_protected_move(horizontal, x1, y1, clearance, feed);
    else
        out.write_protected_move(horizontal, clearance, -y1, x1, feed);
    // Goes to depth now, because without the safety distance the measuring call carries neither a
    // level nor R.
    if (!safety_on)
        out.write_protected_move(horizontal, horizontal ? none : a, none, horizontal ? a : none, feed);

    // With s = 5 a boss gets R 5 and a bore R -5.
    const variant r = outside ? variant(s) : safety_on ? variant(-s) : none;
    const variant level = safety_on ? a : none;
    measuring_head head;
    // Captures locals by reference, so the head must not outlive this function. Changes to these
    // words need a matching change in head.places.
    head.words = [&](lathe::LatheMacroOutput& o) {
        o.write_argument_a(active_value(slots.meas_angle_a));
        o.write_argument_b(active_value(slots.meas_angle_b));
        o.write_argument_c(active_value(slots.meas_angle_c));
        o.write_argument_d(active_value(slots.diameter));
        if (horizontal)
            o.write_argument_z(level);
        else
            o.write_argument_x(level);
    };
    // The angles lead the list only for three-point cycles, which moves the diameter from first
    // place to fourth.
    if (kind.three_point)
        head.places = {{active_value(slots.meas_angle_a), 2, written_role::angle},
                       {active_value(slots.meas_angle_b), 2, written_role::angle},
                       {active_value(slots.meas_angle_c), 2, written_role::angle}};
    head.places.push_back({active_value(slots.diameter), 2, written_role::value});
    head.places.push_back({level, 2});
    write_measuring_line(out, slots, static_cast<unsigned>(horizontal ? program_horizontal : program_vertical), head,
                         r, true);

    // Retracts along the height axis alone, and before the probe is switched off.
    out.write_protected_move(horizontal, horizontal ? none : clearance, none, horizontal ? clearance : none, feed);
    out.write_probe_off(probe_off);
    marposs::write_work_offset_shift_xy(cycle, slots.work_offset, slots.datum_setpoint_x, slots.datum_setpoint_y,
                                        writer);
    write_size_branch(cycle, slots, out, !outside);
    out.write_result_assignments(horizontal, cycle.measurement_results, none);
    if (slots.feature_to_feature_mode)
        out.write_feature_to_feature_call(horizontal, cycle::integer(slots.feature_to_feature_mode), cycle, nullptr,
                                          slots.dimension_tolerance, slots.true_position_tolerance, slots.work_offset,
                                          slots.upper_tolerance_limit, slots.print_data, cycle.measurement_results);
    return true;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
