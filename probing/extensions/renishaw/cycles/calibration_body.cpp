/*
 * Does the work of cycles that calibrate the stylus on a circle of known size, inside or outside.
 * A family passed at construction sets what varies: touch angles, program, mode and whether a work
 * offset is written. build must come first, since the later steps read the rows it creates.
 * Whether the probe descends before the call is decided in one place, and toolpath and output both
 * ask there, so they agree.
 */
#include "probing/extensions/renishaw/cycles/calibration_body.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycles/circle_body.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace probing::third_party::renishaw::cycles {

void write_calibration_mode(const macro_call_writer& out, const probe_cycle& cycle, int mode)
{
    // Where the controller kind does not fold the calibrations, nothing is added and the mode goes
    // unused. Otherwise both words join the macro call line that is still open.
    if (!folds_calibrations(out.controller_kind))
        return;
    out.write_b_calibration(cycle.operation_tool.diameter);
    out.write_k(mode);
}

std::vector<double> four_touches()
{
    // Degrees, in opposite pairs: 0 with 180, then 90 with -90.
    return {0.0, 180.0, 90.0, -90.0};
}

std::vector<double> twelve_touches()
{
    // Begins with the same four touches and then fills the gaps, so that the circle is covered in
    // steps of 30 degrees.
    return {0.0, 180.0, 90.0, -90.0, 30.0, 60.0, 120.0, 150.0, -150.0, -120.0, -60.0, -30.0};
}

// Within the initializer's parentheses the name means the parameter, not the member, so the
// argument is moved into the member.
stylus_calibration_body::stylus_calibration_body(stylus_family family) : family(std::move(family)) {}

bool stylus_calibration_body::outside(const probe_cycle& cycle)
{
    return is_outside(cycle, measure_type::circle_id);
}

// True for an inside circle whose safety distance is switched off. An outside circle answers false
// before the row is even looked at.
bool stylus_calibration_body::goes_down_first(const probe_cycle& cycle) const
{
    return !outside(cycle) && !safety_distance->enabled;
}

void stylus_calibration_body::build(probe_cycle& cycle, const std::shared_ptr<cnc_definition::base>& definition)
{
    cycle.app_type = 2;
    cycle.goto_option_shown = true;
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    cycle.measurement_results.clear();
    for (const auto make : {make_result_calibration_x_actual, make_result_calibration_y_actual,
                            make_result_calibration_x_deviation, make_result_calibration_y_deviation})
        cycle.measurement_results.push_back(make());

    const bool out = outside(cycle);
    const std::wstring side = out ? L"outside" : L"inside";
    add_row(cycle, x_axis, make_parameter_x_axis(L"IDB_TCH_O9814_" + side + L"_x_axis", L"O9814-" + side + L"-x-axis"));
    add_row(cycle, y_axis, make_parameter_y_axis(L"IDB_TCH_O9814_" + side + L"_y_axis", L"O9814-" + side + L"-y-axis"));
    add_row(cycle, diameter,
            make_parameter_diameter(L"IDB_TCH_O9814_" + side + L"_diameter", L"O9814-" + side + L"-diameter"));
    add_height_rows(cycle, meas_height, safety_distance, clearance_height, !out);
    // Without the flag this pointer is not set here, which is why the check and the output below
    // test the same flag before using it.
    if (family.with_work_offset)
        add_row(cycle, work_offset, make_optional_work_offset(definition));
}

void stylus_calibration_body::parameters_updated(const probe_cycle& cycle) const
{
    circle_follows_parameters(cycle, {x_axis, y_axis, diameter, meas_height, clearance_height});
}

void stylus_calibration_body::parameter_input(const probe_cycle& cycle, int id) const
{
    circle_follows_input(cycle, {x_axis, y_axis, diameter, meas_height, clearance_height}, id);
}

void stylus_calibration_body::geometry_updated(const probe_cycle& cycle) const
{
    if (family.with_work_offset)
        check_automatic_work_offset(work_offset, cycle.plane_id());
    parameters_follow_circle(cycle, {x_axis, y_axis, diameter, meas_height, clearance_height});
}

bool stylus_calibration_body::generate_toolpath(const probe_cycle& cycle, toolpath& path) const
{
    // No path is produced unless the clearance height passes this check against the measuring
    // height.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = cycle.operation_tool.effective_radius();
    const bool stay_down = goes_down_first(cycle);
    // When the probe goes down first, no typed safety distance applies and the value comes from
    // the size: a diameter of 50 gives 24.5, just under the radius of 25. Otherwise a distance of
    // 10 with a stylus radius of 3 gives 13.
    const double safety = stay_down ? 0.49 * cycle::real(diameter) : cycle::real(safety_distance) + r;
    cycle::note_size_not_above_zero(diameter);
    return path.measure_circle({cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)},
                               cycle::real(diameter), family.angles, safety, cycle::real(clearance_height) + r,
                               stay_down, outside(cycle), true, false);
}

bool stylus_calibration_body::prepare_output(const probe_cycle& cycle) const
{
    const post_frame frame = cycle.output_frame();
    // Centre and both heights are moved through the same frame; the diameter is a size and stays
    // as it is.
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    warn_plane_alignment(frame);
    return true;
}

bool stylus_calibration_body::output(probe_cycle& cycle, probe_nci_writer& writer, bool probe_on,
                                     bool probe_off) const
{
    const macro_call_writer out = cycle_writer(cycle, writer);
    const double c = cycle::real(clearance_height);
    const double z = cycle::real(meas_height) - cycle.operation_tool.effective_radius();
    const double s = cycle::real(safety_distance);
    const variant none;

    out.write_probe_on(probe_on);
    out.write_protected_move(cycle::real(x_axis), cycle::real(y_axis), c, cycle.operation_tool.feedrate_transitioning);
    // The descent happens here, at the circle's centre, only when the call below carries no depth
    // of its own.
    if (goes_down_first(cycle))
        out.write_protected_move(none, none, z, none);
    writer.write_sequence_number();
    // From here to the end of the line each word belongs to this one call, so nothing that starts
    // a new line may come between.
    out.write_macro_call(family.program(out.controller_kind));
    write_calibration_mode(out, cycle, family.mode);
    out.write_d(diameter->value);
    // The counterpart of the descent above: a probe still at clearance height needs the depth and
    // the radial clearance in the call.
    if (!goes_down_first(cycle)) {
        out.write_z(z);
        // Kind 7 gets the depth but no R word. For the others the sign tells the side: a distance
        // of 10 is written as 10 outside and -10 inside.
        if (out.controller_kind != 7)
            out.write_r_radial_clearance(outside(cycle) ? s : -s);
    }
    if (family.with_work_offset)
        out.write_s_work_offset(cycle::active_value(work_offset));
    writer.end_line();
    // Back to the clearance height before the probe is switched off and the results are written.
    out.write_protected_move(none, none, c, none);
    out.write_probe_off(probe_off);
    out.write_calibration_results(cycle.measurement_results);
    write_goto_option(out, cycle);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
