#include "probing/extensions/renishaw/cycles/measure_angle.h"

#include "probing/cycle_values.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/macro_call_writer.h"

namespace probing::third_party::renishaw::cycles {

measure_angle::measure_angle(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"angle", L"Angle measurement in the X/Y plane A-D", L"Angle measurement", 2011,
                        L"IDB_TCH_O9843_display_image", L"Cycle Angle Measurement in the XY Plane (O9843)",
                        measure_type::edge_one_axis});
}

std::wstring measure_angle::display_name() const
{
    return display_name_with_program(display_name_, angle_program(controller_kind(*this)));
}

bool measure_angle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    edge.build(*this, definition);
    return true;
}

std::shared_ptr<probe_cycle> measure_angle::create_instance() const
{
    return std::make_shared<measure_angle>(category);
}

std::shared_ptr<probe_cycle> measure_angle::copy_instance() const { return std::make_shared<measure_angle>(*this); }

void measure_angle::on_parameters_updated()
{
    edge.line_follows_parameters(*this);
}

void measure_angle::on_parameter_input(int id, const std::wstring&)
{
    edge.line_follows_input(*this, id);
}

void measure_angle::on_geometry_updated(bool changed_by_user)
{
    edge.parameters_follow_line(*this, changed_by_user);
}

bool measure_angle::on_generate_toolpath(toolpath& path)
{
    return edge.toolpath_of(*this, path);
}

bool measure_angle::on_prepare_output()
{
    edge.move_into_output_plane(*this);
    return true;
}

bool measure_angle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const auto words = [this](const macro_call_writer& out, const edge_values& v) {
        if (v.axis == 1)
            out.write_x(v.xm);
        else
            out.write_y(v.ym);
        out.write_d(v.distance);
        out.write_a(edge_direction(v));
        // The angle tolerance goes out as the H word.
        out.write_h_tolerance(cycle::active_value(edge.angle_tolerance));
        out.write_q_overtravel(cycle::active_value(edge.probe_overtravel));
        out.write_w_print_data(cycle::active_value(edge.print_data));
    };
    edge.write_output(*this, writer, probe_on, probe_off, angle_program(controller_kind(*this)), words, true);
    return true;
}

bool measure_angle::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(edge.roles, position);
}

}  // namespace probing::third_party::renishaw::cycles
