#include "probing/cnc_definition/kinetic_control/cycle_support.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"


namespace probing::cnc_definition::kinetic_control {

utility::variant argument_value(const parameter_ptr& p)
{
    return cycle::active_value(p);
}

bool is_datum(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::datum().key;
}

void set_sections(probe_cycle& cycle)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.tool_list_shown = cycle.results_shown = cycle.validation_shown = false;
}

void append_motion_parameters(probe_cycle& cycle, bool optional_safety, parameter_ptr& meas_height,
                              parameter_ptr& safety_distance, parameter_ptr& clearance_height,
                              parameter_ptr& probe_overtravel, parameter_ptr& print_data)
{
    meas_height = make_parameter_meas_height(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic");
    safety_distance =
        make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic", optional_safety);
    clearance_height = make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic");
    probe_overtravel = make_parameter_probe_overtravel(L"IDB_TCH_probe_overtravel_distance_generic",
                                                       L"probe-overtravel-distance-generic", 0.0);
    print_data = make_parameter_print_data(L"", L"");
    for (const parameter_ptr& p : {meas_height, safety_distance, clearance_height, probe_overtravel, print_data})
        cycle.parameters.push_back(p);
}

void append_datum_parameters(probe_cycle& cycle, const cnc_definition_ptr& definition, const wchar_t* setpoint_image,
                             parameter_ptr& work_offset, parameter_ptr& datum_setpoint)
{
    work_offset = datum_setpoint = nullptr;
    if (!is_datum(cycle))
        return;
    work_offset = make_parameter_work_offset(L"IDB_TCH_workoffset_generic", L"workoffset-generic",
                                             definition ? definition->work_offsets
                                                        : std::vector<cycle::parameter_option>{},
                                             definition ? definition->default_work_offset : utility::variant());
    datum_setpoint = make_parameter_datum_setpoint(setpoint_image, L"datum-setpoint-generic");
    cycle.parameters.push_back(work_offset);
    cycle.parameters.push_back(datum_setpoint);
}

void shift_by_plane_offset(const probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                           const parameter_ptr& measuring, const parameter_ptr& clearance)
{
    cycle::shift_by_plane_offset(cycle, {x}, {y}, {measuring, clearance});
}

bool feature_position(const parameter_ptr& x, const parameter_ptr& y, const parameter_ptr& measuring,
                      utility::vector_3d* position)
{
    if (position)
        *position = utility::vector_3d(real(x), real(y), real(measuring));
    return false;
}

void write_measuring_moves(const probe_cycle& cycle, probe_nci_writer& writer, bool probe_on, bool probe_off,
                           const approach& start, const std::function<void()>& measuring_line)
{
    const utility::variant feed = cycle.operation_tool.feedrate_transitioning;
    write_probe_on(writer, probe_on);
    write_protected_move(writer, start.x, start.y, start.clearance, feed);
    if (!start.lowered.is_null())
        write_protected_move(writer, start.x, start.y, start.lowered, feed);
    measuring_line();
    if (!start.lowered.is_null())
        write_protected_move(writer, start.x, start.y, start.clearance, feed);
    write_probe_off(writer, probe_off);
}

void write_datum_shift(const probe_cycle& cycle, probe_nci_writer& writer, const utility::variant& work_offset,
                       const cycle::macro_arguments& words)
{
    if (work_offset.is_null())
        return;
    if (const cnc_definition_ptr controller = cycle.cnc_definition())
        controller->output_work_offset_shift(writer, false, work_offset, words);
}

void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const std::wstring& variable,
                            const parameter_ptr& tolerance, bool scrap_below)
{
    if (!tolerance || !writes_branch(cycle.validation))
        return;
    const cnc_definition_ptr controller = cycle.cnc_definition();
    if (!controller)
        return;
    const std::wstring t = writer.format_value(tolerance->value, 4);
    const std::wstring m = writer.format_value(-tolerance->value.to_double(), 4);
    const auto condition = [&](const wchar_t* comparison, const std::wstring& limit) {
        return L"[" + variable + L" " + comparison + L" " + limit + L"]";
    };
    const std::wstring below = condition(L"LT", m);
    const std::wstring above = condition(L"GT", t);
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        scrap_below ? below : above, scrap_below ? above : below);
}

}  // namespace probing::cnc_definition::kinetic_control
