#include "probing/extensions/renishaw/cycles/tool_setter_diameter.h"

#include "utility/format.h"
#include "probing/cycle_values.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/tool_setter_frame.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

tool_setter_diameter::tool_setter_diameter(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"tool", L"Automatic length and diameter", L"", 2005, L"", L"", measure_type::undefined});
    app_type = 3;
}

std::wstring tool_setter_diameter::display_name() const
{
    return display_name_with_program(display_name_, program_number_9857(controller_kind(*this)));
}

bool tool_setter_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    make_tool_setter_settings(*this, false);
    auto& self = *this;
    const std::wstring none;
    add_row(self, tool_setter_options, make_parameter_tool_setter_options(none, none));
    add_row(self, tool_number, make_parameter_tool_number(none, none));
    add_row(self, tool_length_offset_number, make_parameter_tool_length_offset_number(none, none));
    add_row(self, tool_overtravel, make_parameter_tool_overtravel(none, none, 0.0));
    add_row(self, tool_radius_offset_number, make_parameter_tool_radius_offset_number(none, none));
    add_row(self, cutter_diameter, make_parameter_cutter_diameter(none, none));
    add_row(self, radial_clearance, make_parameter_radial_clearance(none, none, 0.0));
    add_row(self, meas_height_with_z, make_parameter_meas_height_with_z(none, none));
    add_row(self, cutting_condition_compensating, make_parameter_cutting_condition_compensating(none, none));
    add_row(self, spare_tool_number, make_parameter_spare_tool_number(none, none));
    add_row(self, tolerance, make_parameter_tolerance(none, none));
    return true;
}

std::shared_ptr<probe_cycle> tool_setter_diameter::create_instance() const
{
    return std::make_shared<tool_setter_diameter>(category);
}

std::shared_ptr<probe_cycle> tool_setter_diameter::copy_instance() const { return std::make_shared<tool_setter_diameter>(*this); }

void tool_setter_diameter::on_tool_list_tool_selected(int changed)
{
    if (!changed)
        return;
    const probing_cam_tool& tool = tool_list_tool;
    cycle::set(tool_number, tool.tool_number);
    // A spindle that does not turn clockwise takes the offset number negated.
    cycle::set(tool_radius_offset_number,
               tool.spindle_direction != 0 ? -tool.diameter_offset_number : tool.diameter_offset_number);
    cycle::set(tool_length_offset_number, tool.length_offset_number);
    cycle::set(cutter_diameter, tool.diameter);
}

void tool_setter_diameter::on_parameters_updated() {}

bool tool_setter_diameter::sets_diameter() const
{
    const int option = cycle::integer(tool_setter_options);
    return option == 2 || option == 3;
}

void tool_setter_diameter::on_parameter_input(int, const std::wstring&)
{
    if (sets_diameter())
        tool_radius_offset_number->enabled = true;
}

bool tool_setter_diameter::on_parameter_enabled(int id, const std::wstring&, bool)
{
    if (!sets_diameter())
        return true;
    tool_radius_offset_number->enabled = true;
    return id == 73 ? refuse_as_required(L"Invalid action") : true;
}

bool tool_setter_diameter::on_prepare_output()
{
    return true;
}

bool tool_setter_diameter::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    write_tool_setter_output(*this, writer, program_number_9857(controller_kind(*this)), [this](const macro_call_writer& out) {
        using cycle::active_value;
        out.write_b_tool_setter_options(active_value(tool_setter_options));
        const variant length = active_value(tool_length_offset_number);
        if (!length.is_null() && length.to_int() != cycle::integer(tool_number))
            // One word: the tool number in the real format joined to the offset in three digits.
            out.writer.write_string(L"T" + out.writer.format_value(tool_number->value, 4) +
                                        utility::format(L"%03d", length.to_int()),
                                    false);
        else
            out.write_t_tool_offset(active_value(tool_number));
        out.write_tool_radius_offset(active_value(tool_radius_offset_number));
        out.write_cutter_diameter(active_value(cutter_diameter));
        out.write_q_overtravel(active_value(tool_overtravel));
        out.write_r_radial_clearance(active_value(radial_clearance));
        out.write_z(active_value(meas_height_with_z));
        out.write_m_spare_tool(active_value(spare_tool_number));
        out.write_h_tolerance(active_value(tolerance));
        out.write_i_size_adjustment(active_value(cutting_condition_compensating));
    });
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
