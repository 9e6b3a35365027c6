/*
 * Hands the editing hooks of the point cycles on to shared functions, giving them the cycle itself
 * and its one set of slots. What a derived cycle puts into the slots is therefore what these hooks
 * read and change.
 */
#include "probing/extensions/renishaw_lathe/cycles/point_cycle.h"

#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/cycles/point_body.h"

namespace probing::third_party::renishaw_lathe::cycles {

void point_cycle::on_tool_list_tool_selected(int index)
{
    // Index 0 changes nothing, so an earlier choice stays as it was.
    if (index)
        circle_tool_selected(*this, slots);
}

void point_cycle::on_parameters_updated()
{
    point_parameters_updated(*this, slots);
}

void point_cycle::on_parameter_input(int id, const std::wstring&)
{
    point_parameter_input(*this, slots, id);
}

void point_cycle::on_geometry_updated(bool)
{
    point_geometry_updated(*this, slots);
}

bool point_cycle::on_enabled_feature_to_feature(utility::vector_3d* reference)
{
    return feature_to_feature_enabled(*this, reference);
}

}  // namespace probing::third_party::renishaw_lathe::cycles
