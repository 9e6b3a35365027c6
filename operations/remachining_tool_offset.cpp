/*
 * Copies a tool offset number from the operation that a remachining entry points at into a
 * parameter. The entry's action decides how goto_id is read: as a group, whose first selected
 * operation is used, or as one probing operation.
 */
#include "probing/remachining_tool_offset.h"

#include "app/application.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"

namespace probing::cycle {

void set_remachining_tool_offset(const validation_block& tolerance, const parameter_ptr& tool_offset, bool diameter)
{
    const validation_entry& entry = tolerance.entries[remachining_condition];
    if (!tool_offset || (entry.action != goto_group_action && entry.action != goto_operation_action))
        return;
    const ProbingApplication* app = probing_app();
    std::shared_ptr<cam::cam_operation> target;
    if (app && entry.action == goto_group_action)
        target = app->operation_manager.first_selected_in_group(entry.goto_id);
    else if (app)
        target = app->operation_manager.find_probing(entry.goto_id);
    // Without a target the parameter is switched off, its value left untouched.
    if (!target) {
        tool_offset->enabled = false;
        return;
    }
    const utility::variant number(diameter ? target->GetDiameterOffsetNumber() : target->GetLengthOffsetNumber());
    tool_offset->set_value(number);
}

}  // namespace probing::cycle
