/*
 * Sets up the contour cycle with one fixed identity and titles it with program 9810 as numbered
 * for the cycle's controller. A copy starts from the category alone and gets its identity again
 * from the constructor.
 */
#include "probing/third_party/renishaw/cycles/measure_contour.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_contour::measure_contour(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"contour", L"Contour", L"", 1972, L"IDB_TCH_contour_display_image", L"Cycle Contour (O9810)",
                        measure_type::contour});
}

std::wstring measure_contour::display_name() const
{
    // The number is worked out on each call, so the title follows the controller kind at that
    // moment.
    return display_name_with_program(display_name_, program_number_9810(controller_kind(*this)));
}

bool measure_contour::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_contour::create_instance() const
{
    return std::make_shared<measure_contour>(category);
}

}  // namespace probing::third_party::renishaw::cycles
