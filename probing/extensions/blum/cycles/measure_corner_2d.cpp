#include "probing/extensions/blum/cycles/measure_corner_2d.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

measure_corner_2d::measure_corner_2d(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"corner", L"Corner in 2 axes", L"Corner in 2 axes", 1999, L"generic_corner_outside_display_image",
                    L"generic_corner_outside_display_text"});
}

measure_corner_2d::~measure_corner_2d()
{
    release_corner_slots(slots());
}

corner_slots measure_corner_2d::slots()
{
    return {x_axis_corner,     y_axis_corner,    z_axis_corner,    corner, safety_distance, clearance_height,
            work_offset,       datum_setpoint_x, datum_setpoint_y, nullptr, position_tolerance};
}

bool measure_corner_2d::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    build_corner_parameters(*this, slots());
    return true;
}

std::shared_ptr<probe_cycle> measure_corner_2d::create_instance() const
{
    return std::make_shared<measure_corner_2d>(category);
}

void measure_corner_2d::on_parameters_updated()
{
    corner_follows_parameters(*this, slots());
}

void measure_corner_2d::on_parameter_input(int id, const std::wstring&)
{
    corner_follows_input(*this, slots(), id);
}

void measure_corner_2d::on_geometry_updated(bool changed_by_user)
{
    parameters_follow_corner(*this, slots(), changed_by_user);
}

bool measure_corner_2d::on_generate_toolpath(toolpath& path)
{
    return corner_touches(*this, slots(), path);
}

bool measure_corner_2d::on_prepare_output()
{
    prepare_corner(*this, slots());
    return true;
}

bool measure_corner_2d::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    write_corner(*this, writer, slots());
    return true;
}

}  // namespace probing::third_party::blum::cycles
