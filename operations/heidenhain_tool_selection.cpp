// The tool of the operation that a rework jump leads to, as the measuring cycles' tool value.
#include "app/application.h"
#include "operations/cam_operation.h"
#include "operations/operation_manager.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle/validation_block.h"
#include "probing/rework_tool_parameter.h"

namespace probing::cnc_definition {

// Follows the rework entry's jump to an operation and gives the parameter that operation's tool. A
// rework action that is no jump leaves the parameter as it was; a jump that finds no operation, or
// has no application to search, disables it.
void heidenhain::set_tool_parameter_from_selection(const cycle::validation_block& block,
                                                   const cycle::parameter_ptr& tool_parameter, int tool_call_style)
{
    constexpr int rework = 1;
    constexpr int goto_group = 2;
    constexpr int goto_operation = 3;
    const cycle::validation_entry& entry = block.entries[rework];
    if (!tool_parameter || (entry.action != goto_group && entry.action != goto_operation))
        return;
    const ProbingApplication* app = probing_app();
    OperationManager::binding target;
    // For a group jump goto_id names a group, whose first selected operation supplies the tool;
    // for an operation jump it is the operation's own id.
    if (app)
        target = entry.action == goto_group ? app->operation_manager.first_selected_in_group(entry.goto_id)
                                            : app->operation_manager.find(entry.goto_id);
    if (!target) {
        tool_parameter->enabled = false;
        return;
    }
    const probing_cam_tool tool = target->tool;
    tool_parameter->set_value(probing::tool_value(tool, tool_call_style));
}

}  // namespace probing::cnc_definition
