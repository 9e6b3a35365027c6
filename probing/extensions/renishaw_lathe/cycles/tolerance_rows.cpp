/*
 * Makes the tolerance rows that several cycle bodies share and stores them where those bodies can
 * reach them later. Each add function makes one parameter with fixed help keys and passes it
 * through add_row, so the slot and the cycle's list are filled together.
 */
#include "probing/extensions/renishaw_lathe/cycles/tolerance_rows.h"

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <utility>

namespace probing::third_party::renishaw_lathe::cycles {

namespace tolerance_rows_local {

void add_row(probe_cycle& cycle, cycle::parameter_ptr& slot, cycle::parameter_ptr parameter)
{
    // The slot is filled first because the moved-from parameter can no longer be used. The cycle
    // then gets the pointer from the slot, so a later change through the slot reaches the listed
    // row; a previous pointer in the slot is replaced.
    slot = std::move(parameter);
    cycle.add_parameter(slot);
}

}  // namespace tolerance_rows_local

void add_experience_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional)
{
    tolerance_rows_local::add_row(cycle, slot,
            make_parameter_experience_value(L"experience_generic_image", L"experience_generic_text", additional));
}

void add_true_position_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional)
{
    tolerance_rows_local::add_row(cycle, slot,
            make_parameter_true_position_tolerance(L"true_position_tolerance_generic_image",
                                                   L"true_position_tolerance_generic_text", additional));
}

void add_upper_limit_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional)
{
    tolerance_rows_local::add_row(cycle, slot,
            make_parameter_upper_tolerance_limit(L"upper_tolerance_limit_generic_image",
                                                 L"upper_tolerance_limit_generic_text", additional));
}

void add_null_band_row(probe_cycle& cycle, cycle::parameter_ptr& slot, bool additional)
{
    tolerance_rows_local::add_row(cycle, slot,
            make_parameter_null_band(L"tool_adjustment_tolerance_zone_generic_image",
                                     L"tool_adjustment_tolerance_zone_generic_text", additional));
}

void hide_update_type_row(const cycle::parameter_ptr& slot, int family)
{
    // A null slot is accepted, as some categories never get this row. Fanuc outside mill-turn mode
    // loses the row, and so does any other family within it. The row stays in the cycle's list,
    // just disabled and hidden.
    if (slot && !(mill_turn_mode() && family == family_fanuc)) {
        slot->enabled = false;
        slot->visible = false;
    }
}

}  // namespace probing::third_party::renishaw_lathe::cycles
