// One outcome's action in the Roeders tolerance branch.
#pragma once

#include "probing/cnc_definition/heidenhain.h"

namespace probing::cnc_definition::roeders {

// The validation-option record, then the Heidenhain controller's text of the action, except
// that ManualEntry (and any code without a text) writes nothing after its record.
void write_branch_action(const heidenhain::action_context& context, int action, int goto_id);

}  // namespace probing::cnc_definition::roeders
