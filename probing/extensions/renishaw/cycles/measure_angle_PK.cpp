#include "probing/extensions/renishaw/cycles/measure_angle_PK.h"

#include "probing/cycle_values.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/macro_call_writer.h"

namespace probing::third_party::renishaw::cycles {

measure_angle_PK::measure_angle_PK(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"angle_PK", L"Angle measurement in the X/Y plane K", L"Angle measurement", 2011,
                        L"IDB_TCH_O9843_display_image", L"Cycle Angle Measurement in the XY Plane (O9818)",
                        measure_type::edge_one_axis});
}

std::wstring measure_angle_PK::display_name() const
{
    return display_name_with_program(display_name_, angle_k_program(controller_kind(*this)));
}

bool measure_angle_PK::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    edge.build(*this, definition);
    return true;
}

std::shared_ptr<probe_cycle> measure_angle_PK::create_instance() const
{
    return std::make_shared<measure_angle_PK>(category);
}

std::shared_ptr<probe_cycle> measure_angle_PK::copy_instance() const { return std::make_shared<measure_angle_PK>(*this); }

void measure_angle_PK::on_parameters_updated()
{
    edge.line_follows_parameters(*this);
}

void measure_angle_PK::on_parameter_input(int id, const std::wstring&)
{
    edge.line_follows_input(*this, id);
}

bool measure_angle_PK::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(edge.roles, id);
}

void measure_angle_PK::on_geometry_updated(bool changed_by_user)
{
    edge.parameters_follow_line(*this, changed_by_user);
}

bool measure_angle_PK::on_generate_toolpath(toolpath& path)
{
    return edge.toolpath_of(*this, path);
}

bool measure_angle_PK::on_prepare_output()
{
    // Both touches go along one machine axis: a frame off the quarter turns cannot take them.
    const post_frame frame = output_frame();
    if (!frame.keeps_axes())
        return cycle::refuse_frame(*this, frame,
                                   cycle::integer(edge.meas_axis_2d) == 1 ? L"its touches along X off the machine's axes"
                                                                          : L"its touches along Y off the machine's axes");
    edge.move_into_output_plane(*this);
    return true;
}

bool measure_angle_PK::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const auto words = [this](const macro_call_writer& out, const edge_values& v) {
        // The distance goes into the word of the axis along the edge.
        if (v.axis == 1) {
            out.write_x(v.xm);
            out.write_y_span(v.distance);
        } else {
            out.write_x_span(v.distance);
            out.write_y(v.ym);
        }
        out.write_k(v.axis == 1 ? 4 : 3);
        out.write_s_work_offset(cycle::active_value(edge.work_offset));
        out.write_h_tolerance(cycle::active_value(edge.angle_tolerance));
        out.write_q_overtravel(cycle::active_value(edge.probe_overtravel));
        out.write_w_print_data(cycle::active_value(edge.print_data));
    };
    edge.write_output(*this, writer, probe_on, probe_off, angle_k_program(controller_kind(*this)), words, false);
    return true;
}

bool measure_angle_PK::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(edge.roles, position);
}

}  // namespace probing::third_party::renishaw::cycles
