/*
 * Covers inside and outside corners in one class, with the side chosen at construction and carried
 * by the strategy, corner_od or corner_id. Title and copy both ask is_outside for the side, so
 * they agree with each other. Unlike the diameter cycles, the two sides are titled with different
 * programs, 9815 inside and 9816 outside.
 */
#include "probing/third_party/renishaw/cycles/measure_corner.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_corner::measure_corner(const CycleCategory& category, bool outside)
{
    set_cycle_identity(
        *this, category,
        outside
            ? cycle_identity{L"corner_outside", L"Corner Outside", L"", 2001, L"IDB_TCH_O9816_outside_display_image",
                             L"Cycle Corner Outside (O9816)", measure_type::corner_od}
            : cycle_identity{L"corner_inside", L"Corner Inside", L"", 1999, L"IDB_TCH_O9815_inside_display_image",
                             L"Cycle Corner Inside (O9815)", measure_type::corner_id});
}

std::wstring measure_corner::display_name() const
{
    const int kind = controller_kind(*this);
    // A cycle built with outside true has the strategy corner_od and takes 9816; one built with
    // false has corner_id and takes 9815.
    return display_name_with_program(display_name_, is_outside(*this, measure_type::corner_id)
                                                        ? program_number_9816(kind)
                                                        : program_number_9815(kind));
}

bool measure_corner::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_corner::create_instance() const
{
    return std::make_shared<measure_corner>(category, is_outside(*this, measure_type::corner_id));
}

}  // namespace probing::third_party::renishaw::cycles
