#include "probing/cnc_definition/roeders/branch_action.h"

namespace probing::cnc_definition::roeders {

void write_branch_action(const heidenhain::action_context& context, int action, int goto_id)
{
    // Without a comment text a ManualEntry has no line to write.
    heidenhain::write_action(context, action, goto_id, {});
}

}  // namespace probing::cnc_definition::roeders
