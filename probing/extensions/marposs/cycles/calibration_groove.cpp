/*
 * Calibrates the probe across a groove by driving a ridge toolpath and writing one Marposs macro
 * call. The parameters are built into roles, kept in step with the picked ridge by the ridge
 * hooks, moved into the output frame and then read again for the macro's arguments. Orientation
 * decides the stem, the order of the coordinates and whether there is a program number, so the
 * parameters must be built before a toolpath or output is asked for.
 */
#include "probing/extensions/marposs/cycles/calibration_groove.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/extensions/marposs/cycle_identity.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/width_cycle.h"

namespace probing::third_party::marposs::cycles {

namespace calibration_groove_local {

cycle_identity groove_identity(const CycleCategory& category, int variant)
{
    // Both help keys come from one stem, such as generic_lathe_groove_vertical_image and
    // generic_lathe_groove_vertical_text.
    const auto with = [](const wchar_t* stem, const wchar_t* axis, const std::wstring& help) {
        return cycle_identity{stem,
                              std::wstring(L"Calibrating the ") + axis + L" axis Outside",
                              std::wstring(axis) + L" Axis Outside",
                              2024,
                              help + L"_image",
                              help + L"_text",
                              measure_type::ridge_od};
    };
    // Orientation is tested before the variant, so a vertical groove is Z whatever variant was
    // passed.
    if (category.orientation == 1)
        return with(L"web", L"Z", L"generic_lathe_groove_vertical");
    if (variant == 1)
        return with(L"web_x", L"X", L"generic_lathe_diameter_2_points_outside_x_horizontal");
    return with(L"web_y", L"Y", L"generic_lathe_diameter_2_points_outside_y_horizontal");
}

}  // namespace calibration_groove_local

calibration_groove::calibration_groove(CycleCategory category, int variant)
{
    // A vertical groove leaves cycle_variant at the base's value, because its axis does not depend
    // on a variant.
    if (category.orientation != 1)
        cycle_variant = variant;
    takes_axis_factors = true;
    set_cycle_identity(*this, category, calibration_groove_local::groove_identity(category, variant));
}

std::wstring calibration_groove::display_name() const
{
    // The title takes its number from program_number, as the macro call does, so the two agree.
    return make_program_title(display_name_, program_text(program_number()));
}

bool calibration_groove::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Everything is cleared first, so a second build neither repeats parameters nor keeps pointers
    // from the first.
    roles = {};
    measurement_area = probing_strategy = nullptr;
    parameters.clear();
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = true;
    measurement_results = {lathe::make_result_coordinate_setpoint(), lathe::make_result_width_setpoint(),
                           lathe::make_result_coordinate_actual(),   lathe::make_result_width_actual(),
                           lathe::make_result_coordinate_deviation(), lathe::make_result_width_deviation(),
                           lathe::make_result_position_error(),      lathe::make_result_metal_condition(),
                           lathe::make_result_out_of_tolerance(),    lathe::make_result_probe_error()};
    // With another orientation roles stays empty, and only the strategy and the measurement area
    // are offered.
    if (category.orientation == 0 || category.orientation == 1)
        make_ridge_parameters(*this, roles, L"pocket", false, false);
    probing_strategy = lathe::make_parameter_probing_strategy(L"", L"");
    measurement_area = lathe::make_parameter_measurement_area(L"", L"marposs_lathe_measurement_area_text");
    parameters.push_back(probing_strategy);
    parameters.push_back(measurement_area);
    return true;
}

std::shared_ptr<probe_cycle> calibration_groove::create_instance() const
{
    return std::make_shared<calibration_groove>(category, cycle_variant);
}

std::shared_ptr<probe_cycle> calibration_groove::copy_instance() const { return std::make_shared<calibration_groove>(*this); }

void calibration_groove::on_tool_list_tool_selected(int) {}

void calibration_groove::on_validation_changed(int, int) {}

void calibration_groove::on_parameters_updated()
{
    // Typed values go to the ridge here, while on_geometry_updated carries the ridge back to the
    // parameters.
    ridge_follows_parameters(*this, roles);
}

void calibration_groove::on_parameter_input(int id, const std::wstring&)
{
    ridge_follows_parameter_input(*this, roles, id);
}

void calibration_groove::on_geometry_updated(bool fresh_pick)
{
    parameters_follow_ridge(*this, roles, fresh_pick);
}

bool calibration_groove::on_generate_toolpath(toolpath& path)
{
    using cycle::real;
    // The toolpath is refused unless the clearance height passes this check against the measuring
    // height.
    if (!cycle::clearance_above(roles.meas_height, roles.clearance_height))
        return false;
    // The radius is added to both the safety distance and the clearance height: a safety distance
    // of 5 with a radius of 3 gives 8.
    const double r = operation_tool.effective_radius();
    cycle::note_size_not_above_zero(roles.width);
    // Measuring axis 2 turns the touch by 90 degrees, and other values leave it at 0. The last
    // argument is true for probing strategy 0, the same test that chooses the macro's arguments on
    // output.
    return path.measure_ridge_groove({real(roles.x_axis_1st), real(roles.y_axis_1st), real(roles.meas_height)},
                                     cycle::integer(roles.meas_axis_2d) == 2 ? 90.0 : 0.0, real(roles.width), 0.0,
                                     real(roles.safety_distance) + r, real(roles.clearance_height) + r, false, true,
                                     true, cycle::integer(probing_strategy) == 0);
}

bool calibration_groove::on_prepare_output()
{
    // The groove is touched along the plane's X whatever its measuring axis: the frame keeps X
    // on the machine's X, or the cycle cannot post.
    const post_frame frame = output_frame();
    // The test comes before the move, so a refused frame leaves the parameters where they were.
    if (!frame.keeps_axes() || frame.swaps_axes())
        return cycle::refuse_frame(*this, frame, L"its groove along X off the machine's X axis");
    lathe::move_into_frame(frame, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, roles.clearance_height);
    return true;
}

bool calibration_groove::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    using cycle::real;
    LatheMacroOutput ctx(&writer, family_of(*this), macro_variable_dialect(), category);
    const bool vertical = category.orientation == 1;
    const value x(real(roles.x_axis_1st));
    const value y(real(roles.y_axis_1st));
    const value z(real(roles.meas_height));
    const double w = real(roles.width);
    // The clearance is worked out from the output frame and the tool radius, unlike the measuring
    // height, which is passed as it stands.
    const value c(lathe::off_face(output_frame(), real(roles.clearance_height), operation_tool.effective_radius()));
    const value f(operation_tool.feedrate_transitioning);

    write_probe_on(ctx, probe_on);
    // The vertical groove hands over depth first and X last, and the horizontal one the reverse.
    // Either way the first move goes to clearance over the groove and the second down to the
    // measuring height, so swapping the two would lose the approach from above.
    if (vertical) {
        write_protected_move(ctx, category, c, y, x, f);
        write_protected_move(ctx, category, z, y, x, f);
    } else {
        write_protected_move(ctx, category, x, y, c, f);
        write_protected_move(ctx, category, x, y, z, f);
    }
    write_macro_call(ctx, program_number());
    // This is the groove's lower edge along X: a centre at 50 with a width of 20 gives 40.
    write_argument_pz(ctx, value(real(roles.x_axis_1st) - w / 2.0));
    // Strategy 0 passes the half width, 10 for a width of 20. The other strategies pass a PS of 1
    // and the full width as PD instead.
    if (cycle::integer(probing_strategy) == 0) {
        write_argument_pr(ctx, value(w / 2.0));
    } else {
        write_argument_ps(ctx, value(1));
        write_argument_pd(ctx, cycle::active_value(roles.width));
    }
    write_argument_pm(ctx, cycle::active_value(measurement_area));
    // The call and its arguments share one line, so it is ended only after the last argument and
    // before the retract.
    writer.end_line();
    // Only the depth is given, in the slot its orientation used for the approach, so the retract
    // names no other coordinate.
    if (vertical)
        write_protected_move(ctx, category, c, {}, {}, f);
    else
        write_protected_move(ctx, category, {}, {}, c, f);
    write_probe_off(ctx, probe_off);
    return true;
}

bool calibration_groove::on_enabled_feature_to_feature(utility::vector_3d*)
{
    // The calibration takes no part in feature to feature, and the position is left untouched.
    return false;
}

int calibration_groove::program_number() const
{
    if (category.orientation != 1)
        return -1;
    // Only the vertical groove gets this far: families 0, 2 and 3 share one program and family 1
    // has its own.
    switch (family_of(*this)) {
    case 0:
    case 2:
    case 3: return 9101;
    case 1: return 9202;
    default: return -1;
    }
}

}  // namespace probing::third_party::marposs::cycles
