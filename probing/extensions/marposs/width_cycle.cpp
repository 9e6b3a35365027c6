/*
 * Builds the parameter and result lists of the web and pocket width cycles and writes their NC
 * output. The category, orientation and family decide which roles get a parameter; the rest stay
 * empty, and the output code reads the same set of roles afterwards. Output runs from probe on and
 * approach through one macro call to retract, probe off and the lines that use the result. The
 * class at the end holds the roles and the outside flag, and its hooks pass them to the shared
 * functions. Parameters must be built before the other hooks have anything to work on.
 */
#include "probing/extensions/marposs/width_cycle.h"

#include "probing/cnc_definition/base.h"
#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/cycle_identity.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"
#include "probing/extensions/marposs/print_options.h"

namespace probing::third_party::marposs {

namespace width_cycle_local {

using cycle::parameter_ptr;
using cycle::real;

// The family number for which make_tolerances stops early; the same number selects the 9410 and
// 9510 programs in width_program_number.
constexpr int haas = 1;

// The geometry parameter's help key: "<word>_<orientation>_<help word>_image" or "_text".
struct help_keys {
    // Ends in an underscore, so the stem "web_vertical_" and the word "x1" give
    // "web_vertical_x1_image".
    std::wstring stem;
    std::wstring image(const wchar_t* word) const { return stem + word + L"_image"; }
    std::wstring text(const wchar_t* word) const { return stem + word + L"_text"; }
};

// The tool offset and the tolerances; `additional` puts them under "Additional Inputs".
void make_tolerances(probe_cycle& cycle, width_roles& roles, bool additional, bool inspection)
{
    roles.tool_adjust_offset_number = lathe::make_parameter_tool_adjust_offset_number(
        L"tool_offset_number_to_be_updated_generic_image", L"tool_offset_number_to_be_updated_generic_text",
        additional);
    roles.dimension_tolerance = lathe::make_parameter_dimension_tolerance(
        L"width_dimension_tolerance_generic_image", L"width_dimension_tolerance_generic_text", additional);
    cycle.parameters.push_back(roles.tool_adjust_offset_number);
    cycle.parameters.push_back(roles.dimension_tolerance);
    // validation_shown has to be set before this runs, as build_width_parameters does. Without it
    // the zone role stays empty, and write_tolerance_branch is later handed that empty role.
    if (inspection && cycle.validation_shown) {
        roles.tool_tolerance_zone_value = lathe::make_parameter_tool_tolerance_zone_value(
            L"remaching_tolerance_value_generic_image", L"remaching_tolerance_value_generic_text");
        cycle.parameters.push_back(roles.tool_tolerance_zone_value);
    }
    // For this family the five roles below stay empty and are not listed, so the cycle offers only
    // the tool offset, the dimension tolerance and perhaps the zone value.
    if (family_of(cycle) == haas)
        return;
    roles.experience_value = lathe::make_parameter_experience_value(L"experience_generic_image",
                                                                     L"experience_generic_text", additional);
    roles.tool_adjustment_feedback = lathe::make_parameter_tool_adjustment_feedback(
        L"tool_adjustment_feedback_percent_generic_image", L"tool_adjustment_feedback_percent_generic_text",
        additional);
    roles.true_position_tolerance = lathe::make_parameter_true_position_tolerance(
        L"true_position_tolerance_generic_image", L"true_position_tolerance_generic_text", additional);
    roles.upper_tolerance_limit = lathe::make_parameter_upper_tolerance_limit(
        L"upper_tolerance_limit_generic_image", L"upper_tolerance_limit_generic_text", additional);
    roles.null_band = lathe::make_parameter_null_band(L"tool_adjustment_tolerance_zone_generic_image",
                                                      L"tool_adjustment_tolerance_zone_generic_text", additional);
    // The order here is the order in which the five appear in the parameter list.
    for (const parameter_ptr& p : {roles.experience_value, roles.tool_adjustment_feedback,
                                   roles.true_position_tolerance, roles.upper_tolerance_limit, roles.null_band})
        cycle.parameters.push_back(p);
}

}  // namespace width_cycle_local

void make_ridge_parameters(probe_cycle& cycle, ridge_roles& r, const std::wstring& help_word, bool width_first,
                           bool optional_safety)
{
    // Anything but 1 counts as horizontal here, so a caller has to rule out other orientations
    // first, as build_width_parameters does.
    const std::wstring orientation = cycle.category.orientation == 1 ? L"vertical" : L"horizontal";
    const width_cycle_local::help_keys keys{help_word + L"_" + orientation + L"_"};
    r.x_axis_1st = lathe::make_parameter_x_axis_1st(keys.image(L"x1"), keys.text(L"x1"));
    r.y_axis_1st = lathe::make_parameter_y_axis_1st(keys.image(L"y1"), keys.text(L"y1"));
    r.width = lathe::make_parameter_width(keys.image(L"width"), keys.text(L"width"));
    r.meas_axis_2d = lathe::make_parameter_meas_axis_2d(keys.image(L"meas_axis"), keys.text(L"meas_axis"));
    r.meas_height = lathe::make_parameter_meas_height(keys.image(L"z1"), keys.text(L"z1"));
    // The optional kind matters later: pocket_toolpath and write_width_output both test its
    // enabled flag to choose between an approach with a safety distance and one that stays down.
    r.safety_distance = optional_safety
                            ? lathe::make_parameter_safety_distance_optional(keys.image(L"safety"), keys.text(L"safety"))
                            : lathe::make_parameter_safety_distance(keys.image(L"safety"), keys.text(L"safety"));
    r.clearance_height = lathe::make_parameter_clearance_height(keys.image(L"clearance"), keys.text(L"clearance"));
    // Only the list order changes, not the roles: width first gives x, y, width, axis, and
    // otherwise it is x, y, axis, width.
    const cycle::parameter_ptr first_size = width_first ? r.width : r.meas_axis_2d;
    const cycle::parameter_ptr second_size = width_first ? r.meas_axis_2d : r.width;
    for (const cycle::parameter_ptr& p : {r.x_axis_1st, r.y_axis_1st, first_size, second_size, r.meas_height,
                                   r.safety_distance, r.clearance_height})
        cycle.parameters.push_back(p);
}

void build_width_parameters(probe_cycle& cycle, width_roles& roles, bool outside)
{
    // Roles and list are both emptied so that a rebuild neither lists a parameter twice nor keeps
    // a role the new category lacks, such as the zone value after a change from inspection to
    // datum.
    roles = {};
    cycle.parameters.clear();
    const bool inspection = is_inspection(cycle);
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    // write_result_assignments receives this same list at the end of the output.
    cycle.measurement_results = {lathe::make_result_coordinate_setpoint(), lathe::make_result_width_setpoint(),
                                 lathe::make_result_coordinate_actual(),   lathe::make_result_width_actual(),
                                 lathe::make_result_coordinate_deviation(), lathe::make_result_width_deviation(),
                                 lathe::make_result_position_error(),      lathe::make_result_metal_condition(),
                                 lathe::make_result_out_of_tolerance(),    lathe::make_result_probe_error()};
    // This must come before make_tolerances, which reads validation_shown to decide on the zone
    // value.
    if (inspection) {
        cycle.tool_list_shown = true;
        cycle.validation_shown = true;
    }
    // Another orientation gets no geometry parameters, which matches the -1 that
    // width_program_number returns for it.
    if (cycle.category.orientation == 0 || cycle.category.orientation == 1)
        make_ridge_parameters(cycle, roles.ridge, outside ? L"web" : L"pocket", outside, !outside);
    roles.print_data = lathe::make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text");
    cycle.parameters.push_back(roles.print_data);
    // Outside a datum cycle both roles stay empty, and on_prepare_output passes on an empty
    // setpoint.
    if (is_datum(cycle))
        make_datum_parameters(cycle, roles.work_offset, roles.datum_setpoint);
    // Inspection is tested first and lists the tolerances as main inputs with the zone value;
    // alignment and datum cycles get them as additional inputs without it. A cycle that is none of
    // these has no tolerance parameters.
    if (inspection)
        width_cycle_local::make_tolerances(cycle, roles, false, true);
    else if (is_alignment(cycle) || is_datum(cycle))
        width_cycle_local::make_tolerances(cycle, roles, true, false);
}

// The web and the pocket call the same program. What tells them apart is the PR argument in
// write_width_output: positive for the web, negative for the pocket, and left out when the
// pocket's safety distance is off.
int width_program_number(const probe_cycle& cycle)
{
    const int orientation = cycle.category.orientation;
    if (orientation != 0 && orientation != 1)
        return -1;
    switch (family_of(cycle)) {
    case 0:
    case 2:
    case 3: return orientation == 1 ? 9612 : 9812;
    case 1: return orientation == 1 ? 9410 : 9510;
    default: return -1;
    }
}

std::wstring width_display_name(const probe_cycle& cycle)
{
    return make_program_title(cycle.display_name_, program_text(width_program_number(cycle)));
}

// Parameter values are read as they stand, so move_ridge_into_frame has to have run for them to be
// in the output frame. The order of the writes is the order of the NC lines.
bool write_width_output(probe_cycle& cycle, const width_roles& roles, probe_nci_writer& writer, bool probe_on,
                        bool probe_off, bool outside)
{
    const ridge_roles& r = roles.ridge;
    LatheMacroOutput ctx(&writer, family_of(cycle), macro_variable_dialect(), cycle.category);
    const int orientation = cycle.category.orientation;
    const bool vertical = orientation == 1;
    const bool horizontal = orientation == 0;
    const double radius = cycle.operation_tool.effective_radius();
    const value x(cycle::real(r.x_axis_1st));
    const value y(cycle::real(r.y_axis_1st));
    const value h(cycle::real(r.meas_height));
    const value w(cycle::real(r.width));
    const value c(probing::lathe::off_face(cycle.output_frame(), cycle::real(r.clearance_height), radius));
    const value f(cycle.operation_tool.feedrate_transitioning);
    const int axis = cycle::integer(r.meas_axis_2d);
    // The web always counts as having a safety distance, because it must come down outside the
    // material; the pocket needs the parameter present and switched on.
    const bool safety_on = outside || (r.safety_distance && r.safety_distance->enabled);
    // With a safety distance of 5 and a radius of 3 this is 8, written as 8 for the web and -8 for
    // the pocket. It goes unused when safety_on is false.
    const double s = cycle::real(r.safety_distance) + radius;

    write_probe_on(ctx, probe_on);
    // A vertical setup swaps the first and third axes and negates the second, which keeps the axes
    // right-handed: x 10, y 20 and clearance 53 are passed as 53, -20, 10. Horizontal passes 10,
    // 20, 53.
    if (vertical)
        write_protected_move(ctx, cycle.category, c, value(-cycle::real(r.y_axis_1st)), x, f);
    else if (horizontal)
        write_protected_move(ctx, cycle.category, x, y, c, f);
    // This move stands in for two arguments: with the safety distance off, neither the measuring
    // height nor PR is written in the call.
    if (!safety_on) {
        // Down to the measuring height before the touches.
        if (vertical)
            write_protected_move(ctx, cycle.category, h, {}, {}, f);
        else if (horizontal)
            write_protected_move(ctx, cycle.category, {}, {}, h, f);
    }

    write_macro_call(ctx, width_program_number(cycle));
    const bool across_y = axis == 2;
    if (vertical) {
        // When the width is not across Y it lies along the x parameter, which a vertical setup
        // puts on Z; hence PZ here and PX in the horizontal branch.
        across_y ? write_size_py(ctx, w) : write_size_pz(ctx, w);
        // The measuring height follows the same swap: PX when vertical, PZ when horizontal.
        if (safety_on)
            write_argument_px(ctx, h);
    } else if (horizontal) {
        across_y ? write_size_py(ctx, w) : write_size_px(ctx, w);
        if (safety_on)
            write_argument_pz(ctx, h);
    }
    write_argument_rene(ctx, cycle::active_value(roles.experience_value));
    write_argument_renf(ctx, cycle::active_value(roles.tool_adjustment_feedback));
    write_argument_pu(ctx, cycle::active_value(roles.dimension_tolerance));
    write_argument_renm(ctx, cycle::active_value(roles.true_position_tolerance));
    if (safety_on)
        write_argument_pr(ctx, value(outside ? s : -s));
    write_argument_pw(ctx, cycle::active_value(roles.work_offset));
    write_argument_pt(ctx, cycle::active_value(roles.tool_adjust_offset_number));
    write_argument_renu(ctx, cycle::active_value(roles.upper_tolerance_limit));
    write_argument_renv(ctx, cycle::active_value(roles.null_band));
    write_argument_pq(ctx, cycle::active_value(roles.print_data));
    // Closes the call's line; every argument has to be written before this, and the retract must
    // not join it.
    writer.end_line();

    // Retracts along the clearance axis alone, before the probe is switched off.
    if (vertical)
        write_protected_move(ctx, cycle.category, c, {}, {}, f);
    else if (horizontal)
        write_protected_move(ctx, cycle.category, {}, {}, c, f);
    write_probe_off(ctx, probe_off);
    write_work_offset_shift(cycle, roles.work_offset, roles.datum_setpoint, writer, axis == 2 ? 'Y' : 'X');
    write_tolerance_branch(cycle, roles.tool_tolerance_zone_value, ctx);
    // Any axis choice other than 2 is passed as 1, the same split that chose the size word.
    write_result_assignments(ctx, cycle.measurement_results, value(across_y ? 2 : 1));
    return true;
}

std::wstring width_cycle::display_name() const
{
    return width_display_name(*this);
}

bool width_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // The definition, extension and application type are not used; the lists depend on the cycle's
    // own state and the outside flag.
    build_width_parameters(*this, roles, outside_);
    return true;
}

void width_cycle::on_tool_list_tool_selected(int)
{
    take_tool_list_offset(*this, roles.tool_adjust_offset_number);
}

// A changed validation condition or action leaves the lists as build_parameters made them.
void width_cycle::on_validation_changed(int, int) {}

void width_cycle::on_parameters_updated()
{
    ridge_follows_parameters(*this, roles.ridge);
}

void width_cycle::on_parameter_input(int id, const std::wstring&)
{
    // The id alone selects what to update; the key is ignored.
    ridge_follows_parameter_input(*this, roles.ridge, id);
}

void width_cycle::on_geometry_updated(bool fresh_pick)
{
    parameters_follow_ridge(*this, roles.ridge, fresh_pick);
}

bool width_cycle::on_generate_toolpath(toolpath& path)
{
    return outside_ ? web_toolpath(*this, path, roles.ridge) : pocket_toolpath(*this, path, roles.ridge);
}

bool width_cycle::on_prepare_output()
{
    // The values moved here are the ones write_width_output reads.
    return move_ridge_into_frame(*this, roles.ridge, roles.datum_setpoint);
}

bool width_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    return write_width_output(*this, roles, writer, probe_on, probe_off, outside_);
}

bool width_cycle::on_enabled_feature_to_feature(utility::vector_3d*)
{
    return false;
}

int width_cycle::program_number() const
{
    return width_program_number(*this);
}

}  // namespace probing::third_party::marposs
