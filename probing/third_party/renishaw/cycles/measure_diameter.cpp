/*
 * Gives the four-point diameter cycle its inside and outside forms. They differ in key, picture
 * and strategy but share program 9814, so the title code needs no test of the side. The
 * three-point cycle uses the same two strategies, circle_od and circle_id, so a strategy alone
 * does not tell the two classes apart.
 */
#include "probing/third_party/renishaw/cycles/measure_diameter.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_diameter::measure_diameter(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"diameter_outside", L"Diameter Outside 4-Points", L"", 2005,
                                                L"IDB_TCH_O9814_outside_display_image",
                                                L"Cycle Diameter Outside 4-Points (O9814)", measure_type::circle_od}
                               : cycle_identity{L"diameter_inside", L"Diameter Inside 4-Points", L"", 2003,
                                                L"IDB_TCH_O9814_inside_display_image",
                                                L"Cycle Diameter Inside 4-Points (O9814)", measure_type::circle_id});
}

std::wstring measure_diameter::display_name() const
{
    return display_name_with_program(display_name_, detection_or(*this, program_number_9814));
}

bool measure_diameter::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_diameter::create_instance() const
{
    // The side is read back through the strategy, since this call needs the constructor's flag
    // again; circle_id must match the inside identity above.
    return std::make_shared<measure_diameter>(category, is_outside(*this, measure_type::circle_id));
}

}  // namespace probing::third_party::renishaw::cycles
