/*
 * Sets up the two-point cycle on one axis, with its own key and image name and the strategy
 * edge_one_axis. It shares program 9811 with the one-axis single-point cycles, so the number in
 * the title does not tell them apart; the words beside it do.
 */
#include "probing/third_party/renishaw/cycles/measure_two_points.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_two_points::measure_two_points(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"two_points", L"Two Points One Axis", L"", 1994, L"IDB_TCH_O9811_2_points_display_image",
                        L"Cycle Two Points One Axis (O9811)", measure_type::edge_one_axis});
}

std::wstring measure_two_points::display_name() const
{
    return display_name_with_program(display_name_, program_number_9811(controller_kind(*this)));
}

bool measure_two_points::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_two_points::create_instance() const
{
    // The category is the one input the constructor needs, so nothing else is carried over.
    return std::make_shared<measure_two_points>(category);
}

}  // namespace probing::third_party::renishaw::cycles
