/*
 * Sets tool offset and feedback parameters from the operation that the remachining entry leads to.
 * Both public functions share one lookup with three outcomes: no remachining action, an action
 * without a usable target, and a target.
 */
#include "probing/extensions/renishaw_lathe/operation_values.h"

#include "app/application.h"
#include "cam/operation_groups.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"

#include <optional>

namespace probing::third_party::renishaw_lathe {

namespace {

using target_ptr = std::shared_ptr<cam::cam_operation>;

// Nothing for an action other than GotoGroup and GotoOperation; else the target, null when
// there is none or its host operation is gone.
std::optional<target_ptr> remachining_target(const cycle::validation_block& validation)
{
    const cycle::validation_entry& entry = validation.entries[cycle::remachining_condition];
    if (entry.action != cycle::goto_group_action && entry.action != cycle::goto_operation_action)
        return std::nullopt;
    const ProbingApplication* app = probing_app();
    target_ptr target;
    if (app && entry.action == cycle::goto_group_action)
        target = app->operation_manager.first_selected_in_group(entry.goto_id);
    else if (app)
        target = app->operation_manager.find_probing(entry.goto_id);
    // An operation still listed here but gone from the host counts as no target.
    if (target && cam::FindHostOperation(target->id) == nullptr)
        target.reset();
    return target;
}

}  // namespace

void apply_operation_tool_offset(const cycle::validation_block& validation, const cycle::parameter_ptr& tool_offset)
{
    const auto target = remachining_target(validation);
    // Tests the optional, not the pointer: another action leaves the parameter alone, while a null
    // target goes on to disable it.
    if (!target || !tool_offset)
        return;
    if (*target)
        tool_offset->set_value((*target)->GetDiameterOffsetNumber());
    else
        tool_offset->enabled = false;
}

void apply_operation_feedback_direction(const cycle::validation_block& validation, bool positive,
                                        const cycle::parameter_ptr& feedback)
{
    if (!feedback)
        return;
    const auto target = remachining_target(validation);
    // Unlike the offset, feedback stays unchanged when the target is null.
    if (!target || !*target)
        return;
    const int kind = (*target)->GetToolKind();
    if (kind == 1 || kind == 2) {
        // Kind 1 with positive false gives -2.0, kind 2 with positive true gives 1.0.
        const double magnitude = kind == 1 ? 2.0 : 1.0;
        const utility::variant value(positive ? magnitude : -magnitude);
        if (feedback->is_allowed(value))
            feedback->set_value(value);
    }
    // Runs for other tool kinds and refused values too, which keep the existing value.
    feedback->enabled = true;
}

}  // namespace probing::third_party::renishaw_lathe
