#include "probing/extensions/renishaw/cycles/rectangle_cycle.h"

#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

namespace probing::third_party::renishaw::cycles {

std::wstring rectangle_cycle::display_name() const
{
    return display_name_with_program(display_name_, program_number(controller_kind(*this), program_family_));
}

bool rectangle_cycle::outside() const
{
    return strategy_.first == measure_type::rectangle_od;
}

rectangle_handles rectangle_cycle::handles()
{
    return {x_axis, y_axis, width, height, meas_height, safety_distance, clearance_height};
}

void rectangle_cycle::on_parameters_updated()
{
    rectangle_follows_parameters(*this, handles());
}

void rectangle_cycle::on_parameter_input(int id, const std::wstring&)
{
    rectangle_follows_input(*this, handles(), id);
    if (id == 90)
        apply_feature_to_feature_mode(roles_);
}

bool rectangle_cycle::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void rectangle_cycle::on_geometry_updated(bool)
{
    check_automatic_work_offset(work_offset, plane_id());
    parameters_follow_rectangle(*this, handles());
}

bool rectangle_cycle::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
