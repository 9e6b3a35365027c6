/*
 * Carries the shared behaviour of the bore and boss diameter cycles, which differ by the outside
 * flag and the variant. The parameters are built into one diameter_roles object, and the geometry
 * hooks copy values between it and the picked circle in either direction. The toolpath and the
 * macro output are then both worked out from the same roles. Parameters have to be built first:
 * until then the roles are empty, the geometry hooks do nothing and the toolpath is refused.
 */
#include "probing/extensions/marposs/diameter_cycle.h"

#include "probing/cnc_definition/makino/circle_family.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/circle.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/output/toolpath.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"
#include "probing/extensions/marposs/ridge_hooks.h"

namespace probing::third_party::marposs {

namespace diameter_cycle_local {

using cycle::parameter_ptr;
using cycle::real;

// Fills the slots that the shared circle helpers work on. The safety distance is left out because
// it is no part of the circle.
makino_detail::circle_slots slots_of(const diameter_roles& r)
{
    makino_detail::circle_slots slots;
    slots.x = r.x_axis_1st;
    slots.y = r.y_axis_1st;
    slots.diameter = r.diameter;
    slots.measuring_height = r.meas_height;
    slots.clearance_height = r.clearance_height;
    return slots;
}

// The five roles that describe the circle and its heights. The safety distance is not among them,
// so the toolpath tests that one itself for a bore.
bool complete(const diameter_roles& r)
{
    return r.x_axis_1st && r.y_axis_1st && r.meas_height && r.clearance_height && r.diameter;
}

// Creates the geometry parameters and appends them in the order in which the cycle lists them. The
// help keys come from the stem: a bore's X position uses bore_horizontal_x1_image and
// bore_horizontal_x1_text.
void make_geometry(probe_cycle& cycle, diameter_roles& r, bool outside)
{
    const std::wstring stem = outside ? L"boss_horizontal_" : L"bore_horizontal_";
    const auto image = [&](const wchar_t* word) { return stem + word + L"_image"; };
    const auto text = [&](const wchar_t* word) { return stem + word + L"_text"; };
    r.x_axis_1st = lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1"));
    r.y_axis_1st = lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1"));
    r.diameter = lathe::make_parameter_diameter(image(L"diameter"), text(L"diameter"));
    r.meas_height = lathe::make_parameter_meas_height(image(L"z1"), text(L"z1"));
    // The boss gets the plain safety distance and the bore the optional one, whose enabled flag
    // later decides how the toolpath approaches.
    r.safety_distance = outside ? lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety"))
                                : lathe::make_parameter_safety_distance_optional(image(L"safety"), text(L"safety"));
    r.clearance_height = lathe::make_parameter_clearance_height(image(L"clearance"), text(L"clearance"));
    for (const parameter_ptr& p :
         {r.x_axis_1st, r.y_axis_1st, r.diameter, r.meas_height, r.safety_distance, r.clearance_height})
        cycle.parameters.push_back(p);
}

}  // namespace diameter_cycle_local

// Derives the names and help keys from variant and side. Variant 1 outside gives the stem boss_x,
// the name "Diameter X Outside 2-points" and help keys that begin with
// generic_lathe_diameter_2_points_outside_x_horizontal.
cycle_identity diameter_identity(int variant, bool outside)
{
    const std::wstring side = outside ? L"outside" : L"inside";
    const std::wstring word = outside ? L"boss" : L"bore";
    const std::wstring Side = outside ? L"Outside" : L"Inside";
    cycle_identity identity;
    identity.picture = outside ? 2005 : 2003;
    identity.strategy = outside ? measure_type::circle_od : measure_type::circle_id;
    std::wstring help;
    switch (variant) {
    case 1:
        identity.stem = word + L"_x";
        identity.name = L"Diameter X " + Side + L" 2-points";
        help = L"generic_lathe_diameter_2_points_" + side + L"_x_horizontal";
        break;
    case 2:
        identity.stem = word + L"_y";
        identity.name = L"Diameter Y " + Side + L" 2-points";
        help = L"generic_lathe_diameter_2_points_" + side + L"_y_horizontal";
        break;
    default:
        // Variants other than 1 and 2 are treated as the four-point form, whose help stem names
        // the bore or boss itself, as in bore_horizontal_display_image.
        identity.stem = word + L"_xy";
        identity.name = L"Diameter X and Y " + Side + L" 4-points";
        help = word + L"_horizontal_display";
        break;
    }
    identity.help_image = help + L"_image";
    identity.help_text = help + L"_text";
    return identity;
}

// The variant is passed separately from the cycle because the four-point form has no single
// program and asks for the X and Y ones in turn.
int diameter_program_number(const probe_cycle& cycle, int variant)
{
    const int family = family_of(cycle);
    // A cycle that is not horizontal, or whose controller family is unknown, has no program. The
    // four known families share the same two numbers.
    if (cycle.category.orientation != 0 || family < 0 || family > 3)
        return -1;
    switch (variant) {
    case 1: return 9216;
    case 2: return 9217;
    default: return -1;
    }
}

std::wstring diameter_display_name(const probe_cycle& cycle)
{
    // Variant 3 names both of its programs: on a horizontal cycle with a known controller this
    // reads "O9216 & O9217".
    const std::wstring programs =
        cycle.cycle_variant == 3
            ? program_text(diameter_program_number(cycle, 1)) + L" & " + program_text(diameter_program_number(cycle, 2))
            : program_text(diameter_program_number(cycle, cycle.cycle_variant));
    return make_program_title(cycle.display_name_, programs);
}

// Reports a feature's position and whether feature to feature is switched on.
bool feature_position(const cycle::parameter_ptr& x, const cycle::parameter_ptr& y,
                      const cycle::parameter_ptr& meas_height, const cycle::parameter_ptr& mode,
                      utility::vector_3d* position)
{
    // The position is filled in even when the mode is off, so the return value, not the position,
    // tells whether to use it.
    if (position)
        *position = {cycle::real(x), cycle::real(y), cycle::real(meas_height)};
    // A bore creates no mode parameter, so its pointer is null and the answer is false.
    return mode && cycle::integer(mode) != 0;
}

}  // namespace probing::third_party::marposs

namespace probing::third_party::marposs {

// Rebuilds the roles, the parameter list and the result list together. The order of the pushes is
// the order of the cycle's parameters.
void build_diameter_parameters(probe_cycle& cycle, diameter_roles& roles, bool outside)
{
    // Clearing the roles drops pointers left from an earlier build, so that roles outside this
    // category are null.
    roles = {};
    cycle.parameters.clear();
    const bool datum = is_datum(cycle);
    const bool inspection = is_inspection(cycle);
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    // Assigned as a whole, so a rebuild starts again from these 13 results; the boss then appends
    // 14 more for feature to feature, which makes 27.
    cycle.measurement_results = {
        lathe::make_result_center_x_setpoint(),   lathe::make_result_center_y_setpoint(),
        lathe::make_result_diameter_setpoint(),   lathe::make_result_center_x_actual(),
        lathe::make_result_center_y_actual(),     lathe::make_result_diameter_actual(),
        lathe::make_result_center_x_deviation(),  lathe::make_result_center_y_deviation(),
        lathe::make_result_diameter_deviation(),  lathe::make_result_position_error(),
        lathe::make_result_metal_condition(),     lathe::make_result_out_of_tolerance(),
        lathe::make_result_probe_error()};
    if (inspection) {
        cycle.tool_list_shown = true;
        cycle.validation_shown = true;
    }
    if (outside)
        for (auto&& result : {lathe::make_result_ftf_x_incremental(), lathe::make_result_ftf_x_error(),
                              lathe::make_result_ftf_y_incremental(), lathe::make_result_ftf_y_error(),
                              lathe::make_result_ftf_z_incremental(), lathe::make_result_ftf_z_error(),
                              lathe::make_result_ftf_min_distance(), lathe::make_result_ftf_min_distance_error(),
                              lathe::make_result_ftf_ftf_angle(), lathe::make_result_ftf_angle_error(),
                              lathe::make_result_ftf_position_error(), lathe::make_result_ftf_metal_condition(),
                              lathe::make_result_ftf_out_of_tolerance(), lathe::make_result_ftf_probe_error()})
            cycle.measurement_results.push_back(result);
    // The geometry goes in first, ahead of the print, datum, inspection and area parameters.
    diameter_cycle_local::make_geometry(cycle, roles, outside);
    roles.print_data = lathe::make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text");
    cycle.parameters.push_back(roles.print_data);
    // A diameter has a setpoint for each of X and Y, and both are created whichever variant is
    // measured.
    if (datum) {
        roles.work_offset = make_work_offset_parameter(cycle);
        roles.datum_setpoint_x = lathe::make_parameter_datum_setpoint_x(L"datum_setpoint_x_generic_image",
                                                                        L"datum_setpoint_x_generic_text");
        roles.datum_setpoint_y = lathe::make_parameter_datum_setpoint_y(L"datum_setpoint_y_generic_image",
                                                                        L"datum_setpoint_y_generic_text");
        for (const cycle::parameter_ptr& p : {roles.work_offset, roles.datum_setpoint_x, roles.datum_setpoint_y})
            cycle.parameters.push_back(p);
    }
    if (inspection) {
        roles.tool_adjust_offset_number = lathe::make_parameter_tool_adjust_offset_number(
            L"tool_offset_number_to_be_updated_generic_image", L"tool_offset_number_to_be_updated_generic_text",
            false);
        roles.dimension_tolerance = lathe::make_parameter_dimension_tolerance(
            L"width_dimension_tolerance_generic_image", L"width_dimension_tolerance_generic_text", false);
        roles.tool_tolerance_zone_value = lathe::make_parameter_tool_tolerance_zone_value(
            L"remaching_tolerance_value_generic_image", L"remaching_tolerance_value_generic_text");
        for (const cycle::parameter_ptr& p :
             {roles.tool_adjust_offset_number, roles.dimension_tolerance, roles.tool_tolerance_zone_value})
            cycle.parameters.push_back(p);
    }
    // Offered, but written nowhere.
    roles.measurement_area = lathe::make_parameter_measurement_area(L"", L"marposs_lathe_measurement_area_text");
    cycle.parameters.push_back(roles.measurement_area);
    // Only the boss offers this mode, and feature_position relies on the pointer staying null for
    // the bore.
    if (outside) {
        roles.feature_to_feature_mode = lathe::make_parameter_feature_to_feature_mode(
            L"feature_to_feature_mode_generic_image", L"feature_to_feature_mode_generic_text");
        cycle.parameters.push_back(roles.feature_to_feature_mode);
    }
    // The bore hides the setpoint of the axis it does not measure.
    if (!outside && datum && cycle.cycle_variant == 1)
        roles.datum_setpoint_y->visible = false;
    // The setpoint is hidden but stays in the list and in roles, so code that reads it still finds
    // a parameter.
    if (!outside && datum && cycle.cycle_variant == 2)
        roles.datum_setpoint_x->visible = false;
}

// Copies the picked circle into the parameters; it does nothing while one of the needed roles is
// missing.
void parameters_follow_circle(const probe_cycle& cycle, const diameter_roles& roles)
{
    if (diameter_cycle_local::complete(roles))
        makino_detail::circle_to_parameters(cycle, diameter_cycle_local::slots_of(roles));
}

// The opposite direction: copies the parameter values onto the cycle's circle, under the same
// condition.
void circle_follows_parameters(const probe_cycle& cycle, const diameter_roles& roles)
{
    if (diameter_cycle_local::complete(roles))
        makino_detail::parameters_to_circle(cycle, diameter_cycle_local::slots_of(roles));
}

// Updates just the one property of the circle that belongs to the edited parameter, where
// circle_follows_parameters hands over the whole set.
void circle_follows_parameter_input(const probe_cycle& cycle, const diameter_roles& roles, int parameter_number)
{
    const auto circle = geometry::as_circle(cycle.geometry());
    // The cycle may hold no circle, or the roles may not be built yet; either would leave a null
    // pointer to follow below.
    if (!circle || !diameter_cycle_local::complete(roles))
        return;
    // The cases are parameter ids: 0, 1 and 2 move the centre and 19 changes the diameter. An edit
    // to another parameter, such as the clearance height, leaves the circle as it is.
    switch (parameter_number) {
    case 0: circle->center.set_x(roles.x_axis_1st->value); break;
    case 1: circle->center.set_y(roles.y_axis_1st->value); break;
    case 2: circle->center.set_z(roles.meas_height->value); break;
    case 19: circle->set_diameter(roles.diameter->value); break;
    default: break;
    }
}

// Turns the roles into a circle measurement with two or four touches, and returns false when the
// roles are incomplete or the clearance height fails its check.
bool diameter_toolpath(const probe_cycle& cycle, toolpath& path, const diameter_roles& roles, bool outside)
{
    // Completeness is tested first, so the height check is reached only when both heights exist.
    if (!diameter_cycle_local::complete(roles) || !cycle::clearance_above(roles.meas_height, roles.clearance_height))
        return false;
    std::vector<double> angles;
    // Variant 1 touches at opposite ends of X and variant 2 at opposite ends of Y. The other
    // variants do the X pair and then the Y pair.
    switch (cycle.cycle_variant) {
    case 1: angles = {0.0, 180.0}; break;
    case 2: angles = {90.0, -90.0}; break;
    default: angles = {0.0, 180.0, 90.0, -90.0}; break;
    }
    const double r = cycle.operation_tool.effective_radius();
    // The bore without its safety distance goes down over the centre and feeds out.
    const bool safety_on = outside || (roles.safety_distance && roles.safety_distance->enabled);
    // With a safety distance of 5 and a radius of 3 the approach is 8. A bore of diameter 40
    // without one uses 19.6, just under its radius of 20, so the distance stays inside the bore.
    const double approach = safety_on ? cycle::real(roles.safety_distance) + r : 0.49 * cycle::real(roles.diameter);
    cycle::note_size_not_above_zero(roles.diameter);
    // The clearance height is raised by the tool radius. The flag after it is the reverse of
    // safety_on, so it is true only for a bore whose safety distance is absent or disabled.
    return path.measure_circle(
        {cycle::real(roles.x_axis_1st), cycle::real(roles.y_axis_1st), cycle::real(roles.meas_height)},
        cycle::real(roles.diameter), angles, approach, cycle::real(roles.clearance_height) + r, !safety_on, outside,
        true, false);
}

// Sets the identity but builds no parameters, so roles is empty until build_parameters runs. The
// outside flag is kept because the parameters, toolpath and output each need it again.
diameter_cycle::diameter_cycle(CycleCategory category, int variant, bool outside) : outside_(outside)
{
    cycle_variant = variant;
    takes_axis_factors = true;
    set_cycle_identity(*this, category, diameter_identity(variant, outside));
}

std::wstring diameter_cycle::display_name() const
{
    return diameter_display_name(*this);
}

bool diameter_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_diameter_parameters(*this, roles, outside_);
    return true;
}

void diameter_cycle::on_tool_list_tool_selected(int)
{
    // The list index is not used, and the target is null unless the cycle is an inspection.
    take_tool_list_offset(*this, roles.tool_adjust_offset_number);
}

void diameter_cycle::on_validation_changed(int, int) {}

void diameter_cycle::on_parameters_updated()
{
    // Pushes the whole set of values to the circle, while on_parameter_input passes on a single
    // edit by its id.
    circle_follows_parameters(*this, roles);
}

void diameter_cycle::on_parameter_input(int id, const std::wstring&)
{
    circle_follows_parameter_input(*this, roles, id);
}

void diameter_cycle::on_geometry_updated(bool)
{
    // The reverse path, from the picked circle to the parameters. Whether the pick is fresh makes
    // no difference here.
    parameters_follow_circle(*this, roles);
}

bool diameter_cycle::on_generate_toolpath(toolpath& path)
{
    return diameter_toolpath(*this, path, roles, outside_);
}

// Moves the centre and both heights into the output frame, changing the parameters themselves, so
// it has to run before code that expects them in that frame.
bool diameter_cycle::on_prepare_output()
{
    const post_frame frame = output_frame();
    lathe::move_into_frame(frame, roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, roles.clearance_height);
    // A frame out of line with the plane leads to a warning at most: the cycle still returns true,
    // unlike the groove calibration, which can refuse its frame.
    cycle::warn_plane_alignment(frame);
    return true;
}

bool diameter_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    // The stored side goes along with the roles, so that the bore and the boss share one output
    // routine.
    return write_diameter_output(*this, roles, writer, probe_on, probe_off, outside_);
}

bool diameter_cycle::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    // For a bore the mode is null, so this returns false but still fills in the position.
    return feature_position(roles.x_axis_1st, roles.y_axis_1st, roles.meas_height, roles.feature_to_feature_mode,
                            position);
}

}  // namespace probing::third_party::marposs
