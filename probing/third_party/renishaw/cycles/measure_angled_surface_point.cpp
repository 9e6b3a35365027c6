/*
 * Gives the angled surface point cycle its fixed identity, then serves its title and fresh copies.
 * The constructor hands the identity to set_cycle_identity; display_name works from display_name_,
 * and create_instance runs the same constructor again with the category.
 */
#include "probing/third_party/renishaw/cycles/measure_angled_surface_point.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_angled_surface_point::measure_angled_surface_point(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"angled_surface_point", L"Angled surface point", L"", 2031, L"", L"", measure_type::point_3d});
}

std::wstring measure_angled_surface_point::display_name() const
{
    // The number function is handed over uncalled, which leaves the choice of program to
    // detection_or.
    return display_name_with_program(display_name_, detection_or(*this, program_number_9821));
}

bool measure_angled_surface_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_angled_surface_point::create_instance() const
{
    return std::make_shared<measure_angled_surface_point>(category);
}

}  // namespace probing::third_party::renishaw::cycles
