/*
 * Maps combo items to stored values and back through one table, so an item that is stored and
 * looked up again comes back the same.
 */
#include "ui/operation_dialog/mill_turn_choices.h"

#include "operations/probing_operation.h"
#include "probing/mill_turn_values.h"

#include <utility>

namespace {

// The index is the item; the first number is the spindle, the second the turret.
constexpr std::pair<int, int> spindle_turret_pairs[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

}  // namespace

void store_suppress_probe(probing::operation& operation, int item)
{
    if (item == 0)
        operation.mill_turn.suppress_probe = true;
    else if (item == 1)
        operation.mill_turn.suppress_probe = false;
    // Any other item, such as -1, leaves the value alone but still marks the operation modified.
    operation.modified = true;
}

void store_spindle_turret(probing::operation& operation, int item)
{
    if (item >= 0 && item < 4) {
        operation.mill_turn.active_spindle = spindle_turret_pairs[item].first;
        operation.mill_turn.active_turret = spindle_turret_pairs[item].second;
    }
    operation.modified = true;
}

int spindle_turret_item(const probing::mill_turn_values& values)
{
    for (int item = 0; item < 4; ++item)
        if (spindle_turret_pairs[item] == std::pair{values.active_spindle, values.active_turret})
            return item;
    return -1;
}
