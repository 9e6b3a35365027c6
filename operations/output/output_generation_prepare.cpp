/*
 * Fills the tables that posting reads: one entry for each posted operation and one for each cut of
 * its probing cycles, then settles where the cycles' validation conditions jump. prepare_entries
 * walks the operations in the manager's order and hands flags and the probe's on/off state from
 * one cycle to the next, so that order decides the result. check_jump_targets runs afterwards over
 * the finished tables, because a jump may lead forward to an operation prepared later. It changes
 * the cycles' own conditions and marks the target operations.
 */
#include "operations/output/output_generation.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "cam/operation_groups.h"
#include "operations/operation_manager.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

namespace probing {

namespace {

// Exactly one of suppress_first_pos and active is set, then each output option of the cycle adds
// its own bit. prepare_entries adds the bit carried over from the cycle before.
std::uint32_t cycle_flags(const probe_cycle& cycle)
{
    std::uint32_t flags = moves_nowhere(cycle) ? output_flag::suppress_first_pos : output_flag::active;
    if (cycle.output_after_coordinates)
        flags |= output_flag::output;
    if (cycle.output_before_tool_change)
        flags |= output_flag::before_tool_change;
    if (cycle.output_after_tool_change)
        flags |= output_flag::after_tool_change;
    if (cycle.output_after_operation)
        flags |= output_flag::tool_end;
    return flags;
}

// The flags are rebuilt from the two target marks and not added to, so an operation that is both a
// jump and an end target gets the same flags in either order. The id is set here because the
// caller's operator[] may have just created the entry.
void mark_jump_target(operation_entry& entry, int operation_id)
{
    entry.operation_id = operation_id;
    entry.is_jump_target = true;
    entry.flags = output_flag::jump_target | (entry.is_end_target ? output_flag::end_target : 0);
}

void mark_end_target(operation_entry& entry, int operation_id)
{
    entry.operation_id = operation_id;
    entry.is_end_target = true;
    entry.flags = output_flag::end_target | (entry.is_jump_target ? output_flag::jump_target : 0);
}

// The first listed operation of the group that takes part in the posting; -1 when none.
int first_posted_in_group(const ProbingApplication& app, int group_id)
{
    for (int id : app.operation_manager.ids_in_group(group_id)) {
        const auto listed = app.operation_manager.find(id);
        if (!listed)
            continue;
        const bool selected = listed->IsSelected();
        // In mill-turn mode the selection is only one input of the decision; otherwise it decides
        // alone.
        if (app.mill_turn ? is_listed_for_posting(id, selected) : selected)
            return id;
    }
    return -1;
}

std::wstring group_name(int group_id)
{
    const Hvn::OpMgr::OpGroup* group = Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(group_id);
    // An unknown group is named by its number, so the message still tells which jump failed.
    if (!group)
        return std::to_wstring(group_id);
    return host::from_utf16(std::u16string(group->name));
}

}  // namespace

bool moves_nowhere(const probe_cycle& cycle)
{
    // A refused cycle counts as moving nowhere even when its strategy is defined.
    return cycle.strategy().first == measure_type::undefined || !cycle.output_refusal.empty();
}

void output_generation::prepare_entries()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    last_prepared_operation = -1;
    // Holds the before_tool_change bit that a cycle with output_after_operation leaves to whatever
    // is prepared next. If cycle A has that option, A itself gets tool_end and the following cycle
    // starts with before_tool_change.
    std::uint32_t carry = 0;
    bool probe_on_mark = true;
    cycle_entry* previous = nullptr;
    bool link_cut = false;
    for (int id : app->operation_manager.operation_ids()) {
        const auto listed = app->operation_manager.find(id);
        if (!listed || !is_operation_posted(id))
            continue;
        operation_entry& entry = operation_entries[id];
        // The whole entry is replaced, so target marks of an earlier run do not survive. The link
        // to the preceding posted operation is -1 for the first one.
        entry = operation_entry{id, last_prepared_operation, cam::is_probing_kind(listed->operation_kind), false,
                                false, carry};
        const auto probing = entry.is_probing ? app->operation_manager.find_probing(id) : nullptr;
        // An operation of a probing kind without a probing object is treated as an ordinary one.
        // It interrupts the chain of cycles: the next cycle switches the probe on, and the last
        // cycle before it must switch the probe off.
        if (!probing) {
            entry.is_probing = false;
            probe_on_mark = true;
            carry = 0;
            link_cut = true;
        } else {
            const bool suppress = probing->get_mill_turn_values().suppress_probe;
            int index = 1;
            for (const auto& [cut, cycle] : probing->cycles) {
                cycle_entry& current = cycle_entries[id][cut];
                // Each cycle starts out switching the probe off at its end; only a later cycle
                // that suppresses its probe call can take that back.
                current = cycle_entry{id, index++, cut, 0, probe_on_mark, true, suppress, {}};
                probe_on_mark = false;
                // Two cycles in a row, the second with suppress_probe: the first loses probe_off
                // and the second keeps probe_on false, so the probe stays on across both. Without
                // suppress_probe the second gets probe_on and the first keeps probe_off.
                if (previous) {
                    if (current.suppress_probe)
                        previous->probe_off = false;
                    else
                        current.probe_on = true;
                    // Must come after the suppress_probe test, since an ordinary operation in
                    // between overrules it.
                    if (link_cut)
                        previous->probe_off = true;
                }
                link_cut = false;
                // This pointer is written through in the next round, so the containers of
                // cycle_entries must keep their elements in place when others are inserted.
                previous = &current;
                current.flags = carry | cycle_flags(*cycle);
                carry = cycle->output_after_operation ? output_flag::before_tool_change : 0;
            }
            // The operation's own entry has already taken the carried bit; without a cycle to
            // renew it, it ends here.
            if (probing->cycles.empty())
                carry = 0;
        }
        last_prepared_operation = id;
    }
    check_jump_targets();
}

void output_generation::check_jump_targets()
{
    ProbingApplication* app = probing_app();
    for (auto& [operation_id, entries] : cycle_entries) {
        for (auto& cut_entry : entries) {
            auto& entry = cut_entry.second;
            const auto cycle = cycle_of_entry(operation_id, &entry);
            // A cycle that writes no NC jumps nowhere.
            if (!cycle || !cycle->output_refusal.empty())
                continue;
            for (int index = 0; index < cycle::validation_condition_count; ++index) {
                // The running index picks both the block and the entry within it. This is a
                // reference, so the changes below alter the cycle itself.
                cycle::validation_entry& condition = block_of(*cycle, index).entries[index];
                // Changes the condition and logs the same change in the cycle's entry, so the two
                // stay in step.
                const auto change = [&](int action, int goto_id) {
                    condition.action = action;
                    condition.goto_id = goto_id;
                    entry.condition_changes.push_back({index, action, goto_id});
                };
                if (condition.action == cycle::goto_group_action) {
                    const int target = first_posted_in_group(*app, condition.goto_id);
                    if (target != -1) {
                        // A jump to group 5 whose first posted operation is 12 becomes a jump to
                        // operation 12. The else-if below is not reached for it, so the target is
                        // marked here.
                        change(cycle::goto_operation_action, target);
                        mark_jump_target(operation_entries[target], target);
                    } else {
                        message_box(L"Torvane Probing", utility::format(
                            translate_format(L"No operations in group '%s' selected for posting"),
                            group_name(condition.goto_id)));
                        // Execution simply goes on at this condition; the old goto_id stays in it.
                        change(cycle::continue_action, condition.goto_id);
                    }
                } else if (condition.action == cycle::goto_operation_action) {
                    const auto target = operation_entries.find(condition.goto_id);
                    if (target != operation_entries.end()) {
                        mark_jump_target(target->second, condition.goto_id);
                    } else {
                        // A target gone from the document has no position to name.
                        const int position = cam::OperationPosition(condition.goto_id);
                        message_box(L"Torvane Probing",
                                    position > 0
                                        ? utility::format(translate_format(L"OperationNotPosted%d"), position)
                                        : utility::format(translate_format(L"A jump leads to the deleted operation %d, "
                                                                           L"restart position ignored"),
                                                          condition.goto_id));
                        change(cycle::continue_action, condition.goto_id);
                    }
                } else if (condition.action == cycle::goto_end_action) {
                    program_end_label_needed = true;
                    // The program's end is reached through the last posted operation, so that one
                    // carries the mark.
                    if (last_prepared_operation != -1)
                        mark_end_target(operation_entries[last_prepared_operation], last_prepared_operation);
                }
            }
        }
    }
}

}  // namespace probing
