/*
 * Sets up the rectangle cycle as an inside or outside form, with the side carried by the strategy,
 * rectangle_od or rectangle_id. The title takes its number from family_width, the family the plain
 * width cycle uses, so a change to that family's numbers shows in both titles. The O9812 in the
 * identity is fixed text and does not follow the controller.
 */
#include "probing/third_party/renishaw/cycles/measure_rectangle.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"rectangle_outside", L"Rectangle Outside", L"", 2014,
                                                L"IDB_TCH_O9812_outside_display_image",
                                                L"Cycle Rectangle Outside (O9812)", measure_type::rectangle_od}
                               : cycle_identity{L"rectangle_inside", L"Rectangle Inside", L"", 2013,
                                                L"IDB_TCH_O9812_inside_display_image",
                                                L"Cycle Rectangle Inside (O9812)", measure_type::rectangle_id});
}

std::wstring measure_rectangle::display_name() const
{
    return display_name_with_program(display_name_, program_number(controller_kind(*this), family_width));
}

bool measure_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_rectangle::create_instance() const
{
    // Recovers the constructor's flag from the strategy; rectangle_id has to stay the inside
    // strategy for this to hold.
    return std::make_shared<measure_rectangle>(category, is_outside(*this, measure_type::rectangle_id));
}

}  // namespace probing::third_party::renishaw::cycles
