/*
 * Holds the inside and outside forms of the three-point diameter cycle in one class. The
 * constructor's flag picks the identity, and with it the strategy, circle_od or circle_id; the
 * class has no member of its own for the side. Copies therefore get the side back from the cycle
 * itself, while the title uses program 9823 for both forms.
 */
#include "probing/third_party/renishaw/cycles/measure_circle_segment.h"

#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_circle_segment::measure_circle_segment(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"circle_segment_outside", L"Diameter Outside 3-Points", L"", 2004,
                                                L"IDB_TCH_O9823_outside_display_image",
                                                L"Cycle Diameter Outside 3-Points (O9823)", measure_type::circle_od}
                               : cycle_identity{L"circle_segment_inside", L"Diameter Inside 3-Points", L"", 2002,
                                                L"IDB_TCH_O9823_inside_display_image",
                                                L"Cycle Diameter Inside 3-Points (O9823)", measure_type::circle_id});
}

std::wstring measure_circle_segment::display_name() const
{
    return display_name_with_program(display_name_, detection_or(*this, program_number_9823));
}

bool measure_circle_segment::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_circle_segment::create_instance() const
{
    // circle_id is the strategy of the inside identity, so it is the value to compare with here.
    // Changing the inside strategy in the constructor means changing this argument as well.
    return std::make_shared<measure_circle_segment>(category, is_outside(*this, measure_type::circle_id));
}

}  // namespace probing::third_party::renishaw::cycles
