/*
 * Sets up the PCD cycle as a boss or a bore, chosen by the constructor's flag. Both forms share
 * the number 1983 and program 9819, so the key, the texts, the image name and the strategy are
 * what tell them apart. The title takes the 9819 number for the controller kind directly, with no
 * test of the side.
 */
#include "probing/third_party/renishaw/cycles/measure_pcd.h"

#include "probing/third_party/renishaw/controller_codes.h"
#include "probing/third_party/renishaw/cycle_identity.h"
#include "probing/third_party/renishaw/cycles/identity_rules.h"
#include "probing/third_party/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

measure_pcd::measure_pcd(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside
                           ? cycle_identity{L"pcd_outside", L"PCD Boss", L"", 1983, L"IDB_TCH_O9819_boss_display_image",
                                            L"Cycle PCD Boss (O9819)", measure_type::pcd_od}
                           : cycle_identity{L"pcd_inside", L"PCD Bore", L"", 1983, L"IDB_TCH_O9819_bore_display_image",
                                            L"Cycle PCD Bore (O9819)", measure_type::pcd_id});
}

std::wstring measure_pcd::display_name() const
{
    return display_name_with_program(display_name_, program_number_9819(controller_kind(*this)));
}

bool measure_pcd::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    return true;
}

std::shared_ptr<probe_cycle> measure_pcd::create_instance() const
{
    // With pcd_id as the inside strategy, a boss copies as a boss and a bore as a bore.
    return std::make_shared<measure_pcd>(category, is_outside(*this, measure_type::pcd_id));
}

}  // namespace probing::third_party::renishaw::cycles
