#include "probing/extensions/renishaw/cycles/tool_setter_diameter_extended.h"

#include "probing/cycle_values.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/tool_setter_frame.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"

#include <algorithm>
#include <initializer_list>

namespace probing::third_party::renishaw::cycles {

namespace {

void switch_all(std::initializer_list<parameter_ptr> parameters, bool on)
{
    for (const parameter_ptr& p : parameters)
        if (p)
            p->enabled = on;
}

bool is_one_of(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

tool_setter_diameter_extended::tool_setter_diameter_extended(const CycleCategory& category)
{
    set_cycle_identity(
        *this, category,
        {L"tool_extended", L"Automatic length and diameter", L"", 2005, L"", L"", measure_type::undefined});
    app_type = 3;
}

int tool_setter_diameter_extended::program() const
{
    const int kind = controller_kind(*this);
    if (is_category(*this, tool_setting_category()))
        return program_number_9857(kind);
    if (is_category(*this, tool_breakage_category()))
        return program_number_9858(kind);
    return -1;
}

std::wstring tool_setter_diameter_extended::display_name() const
{
    return display_name_with_program(display_name_, program());
}

bool tool_setter_diameter_extended::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    make_tool_setter_settings(*this, true);
    auto& self = *this;
    const std::wstring none;
    if (in_category(*this, tool_breakage_category())) {
        add_row(self, cutter_diameter_extended, make_parameter_cutter_diameter_extended(none, none));
        add_row(self, meas_height_with_z, make_parameter_meas_height_with_z(none, none));
        add_row(self, approximate_tool_length, make_parameter_approximate_tool_length(none, none));
        add_row(self, tool_length_offset_number, make_parameter_tool_length_offset_number(none, none));
        add_row(self, tool_out_off_tolerance, make_parameter_tool_out_off_tolerance(none, none));
        add_row(self, tolerance, make_parameter_tolerance(none, none));
        return true;
    }
    add_row(self, tool_setter_options_extended, make_parameter_tool_setter_options_extended(none, none));
    add_row(self, cutter_diameter_extended, make_parameter_cutter_diameter_extended(none, none));
    add_row(self, tool_radius_offset_number_extendted, make_parameter_tool_radius_offset_number_extendted(none, none));
    add_row(self, tool_experience_value_length, make_parameter_tool_experience_value_length(none, none));
    add_row(self, tool_experience_value_radius, make_parameter_tool_experience_value_radius(none, none));
    add_row(self, tool_overtravel, make_parameter_tool_overtravel(none, none, 0.0));
    add_row(self, meas_height_with_z, make_parameter_meas_height_with_z(none, none));
    add_row(self, additional_spindle_clearance, make_parameter_additional_spindle_clearance(none, none));
    add_row(self, approximate_tool_length, make_parameter_approximate_tool_length(none, none));
    add_row(self, tool_length_offset_number, make_parameter_tool_length_offset_number(none, none));
    add_row(self, radial_distance_under_stylus, make_parameter_radial_distance_under_stylus(none, none));
    add_row(self, tool_out_off_tolerance, make_parameter_tool_out_off_tolerance(none, none));
    add_row(self, tolerance, make_parameter_tolerance(none, none));
    return true;
}

std::shared_ptr<probe_cycle> tool_setter_diameter_extended::create_instance() const
{
    return std::make_shared<tool_setter_diameter_extended>(category);
}

std::shared_ptr<probe_cycle> tool_setter_diameter_extended::copy_instance() const { return std::make_shared<tool_setter_diameter_extended>(*this); }

void tool_setter_diameter_extended::on_tool_list_tool_selected(int changed)
{
    if (!changed)
        return;
    const probing_cam_tool& tool = tool_list_tool;
    cycle::set(tool_radius_offset_number_extendted, tool.diameter_offset_number);
    cycle::set(tool_length_offset_number, tool.length_offset_number);
    // A spindle that does not turn clockwise takes the diameter negated.
    cycle::set(cutter_diameter_extended, tool.spindle_direction != 0 ? -tool.diameter : tool.diameter);
}

void tool_setter_diameter_extended::on_parameters_updated() {}

int tool_setter_diameter_extended::apply_option() const
{
    if (!tool_setter_options_extended)
        return 0;
    const parameter_ptr& d = cutter_diameter_extended;
    const parameter_ptr& e = tool_radius_offset_number_extendted;
    const parameter_ptr& j = tool_experience_value_radius;
    const parameter_ptr& u = radial_distance_under_stylus;
    const parameter_ptr& w = additional_spindle_clearance;
    const parameter_ptr& y = approximate_tool_length;
    const parameter_ptr& z = meas_height_with_z;
    const int option = cycle::integer(tool_setter_options_extended);
    switch (option) {
    case 1:
        switch_all({e, j, w, z, u}, false);
        break;
    case 2:
        switch_all({d}, true);
        switch_all({y, u}, false);
        break;
    case 3:
        switch_all({d}, true);
        switch_all({u}, false);
        break;
    case 4:
        switch_all({d}, true);
        switch_all({e, j, w, z}, false);
        break;
    default:
        break;
    }
    return option;
}

void tool_setter_diameter_extended::on_parameter_input(int, const std::wstring&)
{
    apply_option();
}

bool tool_setter_diameter_extended::on_parameter_enabled(int id, const std::wstring&, bool)
{
    switch (apply_option()) {
    case 1:
        return is_one_of(id, {12, 13, 14, 74, 77}) ? refuse_as_invalid() : true;
    case 2:
        if (id == 80)
            return refuse_as_required(L"Missing Config Data");
        return is_one_of(id, {14, 15}) ? refuse_as_invalid() : true;
    case 3:
        if (id == 80)
            return refuse_as_required(L"Missing Config Data");
        return id == 14 ? refuse_as_invalid() : true;
    case 4:
        if (id == 80)
            return refuse_as_required(L"Invalid action");
        return is_one_of(id, {12, 13, 74, 77}) ? refuse_as_invalid() : true;
    default:
        return true;
    }
}

bool tool_setter_diameter_extended::on_prepare_output()
{
    return true;
}

bool tool_setter_diameter_extended::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    write_tool_setter_output(*this, writer, program(), [this](const macro_call_writer& out) {
        using cycle::active_value;
        out.write_b_tool_setter_options(active_value(tool_setter_options_extended));
        out.write_cutter_diameter(active_value(cutter_diameter_extended));
        out.write_tool_radius_offset(active_value(tool_radius_offset_number_extendted));
        out.write_h_tolerance(active_value(tolerance));
        out.write_j_experience_value(active_value(tool_experience_value_radius));
        // The length experience value as the K its label names, on every kind.
        out.write_k_experience_value(active_value(tool_experience_value_length));
        out.write_m_out_of_tolerance(active_value(tool_out_off_tolerance));
        out.write_q_overtravel(active_value(tool_overtravel));
        out.write_t_tool_offset(active_value(tool_length_offset_number));
        out.write_w_spindle_clearance(active_value(additional_spindle_clearance));
        out.write_u_radial_distance(active_value(radial_distance_under_stylus));
        out.write_y(active_value(approximate_tool_length));
        out.write_z(active_value(meas_height_with_z));
    });
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
