/*
 * Measures one point along one axis and, depending on the category, shifts a work offset or checks
 * a tolerance afterwards. The constructor fixes the identity from orientation and variant,
 * build_parameters creates the roles that the category needs, and the output reads them back. The
 * measuring axis held in roles links these steps, since it selects the program, the offset's
 * letter and the results.
 */
#include "probing/extensions/marposs/cycles/point.h"

#include "probing/cycle_values.h"
#include "probing/lathe/parameters.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/marposs/cycle_identity.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"
#include "probing/extensions/marposs/point_output.h"
#include "probing/extensions/marposs/ridge_hooks.h"

namespace probing::third_party::marposs::cycles {

using cycle::parameter_ptr;

namespace point_local {

cycle_identity point_identity(const CycleCategory& category, int variant)
{
    const auto with = [](const wchar_t* stem, const wchar_t* axis, const std::wstring& help) {
        return cycle_identity{stem,          std::wstring(L"SINGLE TOUCH IN ") + axis, L"", 1972, help + L"_image",
                              help + L"_text", measure_type::point_one_axis};
    };
    // Any orientation but the horizontal one takes the plain "point" stem and ignores the variant.
    if (category.orientation != 0)
        return with(L"point", L"Z", L"generic_lathe_groove_one_point");
    switch (variant) {
    case 1: return with(L"point_x", L"X", L"generic_lathe_point_x_horizontal");
    case 2: return with(L"point_y", L"Y", L"generic_lathe_point_y_horizontal");
    default: return with(L"point_z", L"Z", L"generic_lathe_z_horizontal");
    }
}

// The letter under which the datum shift is written; 0 for a number that names no axis.
char axis_letter(int axis)
{
    switch (axis) {
    case 1: return 'X';
    case 2: return 'Y';
    case 3: return 'Z';
    default: return 0;
    }
}

}  // namespace point_local

point::point(CycleCategory category, int variant)
{
    cycle_variant = variant;
    set_cycle_identity(*this, category, point_local::point_identity(category, variant));
}

bool point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    roles = {};
    // Roles that the category does not create stay null after this, and the output passes them on
    // as null.
    dimension_tolerance = tool_tolerance_zone_value = work_offset = datum_setpoint = tool_adjust_offset_number =
        print_data = nullptr;
    parameters.clear();
    const bool datum = is_datum(*this);
    const bool inspection = is_inspection(*this);
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = true;
    measurement_results = make_point_results();
    if (inspection) {
        tool_list_shown = true;
        validation_shown = true;
    }
    // The point geometry must exist before the axis is preset at the end, because that step writes
    // into roles.
    const int orientation = category.orientation;
    if (orientation == 0 || orientation == 1)
        make_point_geometry(*this, roles);
    print_data = lathe::make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text");
    parameters.push_back(print_data);
    if (datum)
        make_datum_parameters(*this, work_offset, datum_setpoint);
    // Only an inspection gets the tool offset, the tolerance and the tolerance zone, so these
    // three pointers are null in the other categories.
    if (inspection) {
        tool_adjust_offset_number = lathe::make_parameter_tool_adjust_offset_number(
            L"tool_offset_number_to_be_updated_generic_image", L"tool_offset_number_to_be_updated_generic_text",
            false);
        dimension_tolerance = lathe::make_parameter_dimension_tolerance(
            L"width_dimension_tolerance_generic_image", L"width_dimension_tolerance_generic_text", false);
        tool_tolerance_zone_value = lathe::make_parameter_tool_tolerance_zone_value(
            L"remaching_tolerance_value_generic_image", L"remaching_tolerance_value_generic_text");
        for (const parameter_ptr& p : {tool_adjust_offset_number, dimension_tolerance, tool_tolerance_zone_value})
            parameters.push_back(p);
    }
    // The vertical point is preset to axis 1 and direction 1. A horizontal variant 1 or 2 is its
    // own axis number, while variant 0 keeps the axis that make_point_geometry gave it.
    if (orientation == 1) {
        cycle::set(roles.meas_axis_3d, 1);
        cycle::set(roles.meas_direction, 1);
    } else if (orientation == 0 && (cycle_variant == 1 || cycle_variant == 2)) {
        cycle::set(roles.meas_axis_3d, cycle_variant);
    }
    return true;
}

std::shared_ptr<probe_cycle> point::create_instance() const
{
    return std::make_shared<point>(category, cycle_variant);
}

std::shared_ptr<probe_cycle> point::copy_instance() const { return std::make_shared<point>(*this); }

void point::on_tool_list_tool_selected(int)
{
    // The list index is not used, and the target parameter is null unless the cycle is an
    // inspection.
    take_tool_list_offset(*this, tool_adjust_offset_number);
}

bool point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    LatheMacroOutput ctx(&writer, family_of(*this), macro_variable_dialect(), category);
    // Read once, so that the offset shift and the result assignments name the same axis.
    const int axis = cycle::integer(roles.meas_axis_3d);
    write_point_approach_and_call(ctx, *this, roles, program_number(), probe_on, true);
    // These arguments extend the call opened just above, so they must stay ahead of end_line.
    // Tolerance, tool offset and work offset may be null here, so cycle::active_value has to
    // accept a null parameter.
    write_argument_pu(ctx, cycle::active_value(dimension_tolerance));
    write_argument_pt(ctx, cycle::active_value(tool_adjust_offset_number));
    write_argument_pw(ctx, cycle::active_value(work_offset));
    write_argument_pq(ctx, cycle::active_value(print_data));
    writer.end_line();
    write_point_retract(ctx, *this, roles, probe_off);
    // The shift and the branch come after the retract, so the probe has been sent back before
    // either is written.
    if (is_datum(*this))
        write_work_offset_shift(*this, work_offset, datum_setpoint, writer, point_local::axis_letter(axis));
    if (is_inspection(*this))
        write_tolerance_branch(*this, tool_tolerance_zone_value, ctx);
    write_result_assignments(ctx, measurement_results, value(axis));
    return true;
}

int point::program_number() const
{
    const int orientation = category.orientation;
    // Variants 0 to 2 have a program; another horizontal variant yields -1 on every controller.
    const bool horizontal = orientation == 0 && cycle_variant >= 0 && cycle_variant <= 2;
    if (orientation != 1 && !horizontal)
        return -1;
    // The variant's axis, or the one the posted frame turned it to: Haas and Okuma have a
    // program for each.
    const int axis = roles.meas_axis_3d ? cycle::integer(roles.meas_axis_3d) : cycle_variant == 0 ? 3 : cycle_variant;
    // Families 0 and 2 tell only vertical from horizontal. Families 1 and 3 give the vertical
    // point 9214 whatever its axis number, and a horizontal point one program per axis.
    switch (family_of(*this)) {
    case 0:
    case 2: return orientation == 1 ? 9104 : 9102;
    case 1:
    case 3:
        if (orientation == 1 || axis == 3)
            return 9214;
        // Axis 3 has already returned, so axis 1 gives 9212 and axis 2 gives 9213.
        return axis == 1 ? 9212 : 9213;
    default: return -1;
    }
}

}  // namespace probing::third_party::marposs::cycles
