/*
 * Writes the records each post mode asks for, working from the prepared entries and putting
 * everything through the one shared writer. Mode 0 answers with flags, mode 1 with a cycle's NC,
 * modes 2, 3 and 5 with blocks around tool changes and operations, and modes 6 and 7 with the
 * program's start and end. The entries must be prepared first, since the modes look operations up
 * in them. A successful cycle output records itself as the last one posted, and the next cycle
 * output is given that cycle as its predecessor. Several functions return whether they wrote
 * anything, and their callers use this to open a file with one status only.
 */
#include "operations/output/output_generation.h"

#include "app/application.h"
#include "cam/operation_groups.h"
#include "operations/operation_link.h"
#include "operations/operation_manager.h"
#include "operations/output/cycle_output.h"
#include "operations/output/output_placeholders.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/custom_log.h"
#include "probing/measurement_result.h"
#include "probing/nc_word.h"
#include "probing/probe_cycle.h"
#include "probing/result_without_variable.h"
#include "utility/format.h"
#include "utility/number_format.h"

#include <torvane/op_list.h>

#include <json/json.h>

#include <algorithm>

namespace probing {

namespace {

// A mapped result prints a variable that holds it when the line runs: a selected result its
// own line assigns, any other one a variable of its own that no other result holds. Empty
// when each has one, else why the cycle writes no NC.
std::wstring register_mapped_results(ProbingApplication& app, const probe_cycle& cycle)
{
    // This check comes before the loop, so a refusal here leaves every result's variable and
    // registration as it was.
    if (std::wstring why = mapped_prefix_refusal(app, cycle); !why.empty())
        return why;
    for (const auto& [result, output_id] : mapped_results(app, cycle)) {
        // Cleared before the cycle writes its NC, so that a flag left from an earlier output
        // cannot pass the check made after the hook.
        result->assigned = false;
        if (keeps_mapped_variable(app, *result))
            continue;
        // A result that is already listed is taken out and its old value dropped before add_own
        // gives it a variable of its own. If no variable is left, the results handled earlier in
        // the loop keep the ones they just got.
        if (std::find(app.variables.results.begin(), app.variables.results.end(), result) != app.variables.results.end())
            app.variables.remove(result);
        result->value = -1;
        if (!app.variables.add_own(result))
            return no_variable_left(cycle, result->key) +
                   utility::format(L" its custom output '%s' names", output_id);
        result->registered = true;
    }
    return L"";
}

// Empty when the cycle's output assigned every mapped result's variable, else why it writes no NC.
std::wstring unassigned_mapped_result(const ProbingApplication& app, const probe_cycle& cycle)
{
    // Meaningful only after the cycle's output has run, because register_mapped_results clears the
    // flags beforehand. The first unassigned result gives the reason.
    for (const auto& [result, output_id] : mapped_results(app, cycle))
        if (!result->assigned)
            return utility::format(L"it assigns no variable to the result '%s' its custom output '%s' names",
                                   result->key, output_id);
    return L"";
}

// Gives 0 when the link is no object, has no "dummy_id", or holds one that is not an integer.
int companion_id(int operation_id)
{
    const Json::Value link = cam::ReadOperationLinkJson(operation_id);
    // On a const value the look-up of an absent member yields the null value and inserts nothing,
    // but it needs an object or null, hence the isObject test. The reference points into the local
    // link, so the number is copied out before returning.
    const Json::Value& dummy = link.isObject() ? link["dummy_id"] : Json::Value::nullSingleton();
    return dummy.isInt() ? dummy.asInt() : 0;
}

}  // namespace

bool output_generation::write_operation_info(int operation_id, int misc)
{
    const auto found = operation_entries.find(operation_id);
    if (found == operation_entries.end()) {
        writer.write_status(0);
        return false;
    }
    const operation_entry& entry = found->second;
    // Without cycle entries only the operation's own marks can be reported, and misc is not looked
    // at.
    if (!entry.is_probing || !cycle_entries.contains(operation_id)) {
        writer.write_status(static_cast<int>(entry.flags));
        return true;
    }
    const cycle_entry* cycle = find_entry(operation_id, misc);
    if (!cycle) {
        writer.write_status(0);
        return false;
    }
    const ProbingApplication* app = probing_app();
    if (app && app->mill_turn) {
        // Mill-turn posting gets separate records for all cycles of the operation in place of one
        // combined status number.
        write_cycle_output_flags(operation_id);
        return true;
    }
    // The operation's marks and the cycle's flags share one bit layout, so they merge by OR: a
    // jump target (0x480) with an active cycle (0x1) gives 0x481, written as 1153.
    writer.write_status(static_cast<int>(entry.flags | cycle->flags));
    return true;
}

void output_generation::write_cycle_output_flags(int operation_id)
{
    const ProbingApplication* app = probing_app();
    const auto probing = app ? app->operation_manager.find_probing(operation_id) : nullptr;
    if (!probing)
        return;
    const auto found = operation_entries.find(operation_id);
    const bool jump_target = found != operation_entries.end() && found->second.is_jump_target;
    const bool end_target = found != operation_entries.end() && found->second.is_end_target;
    // The operation's marks apply to each of its cycles. For a jump target whose cycle moves
    // nowhere and sets no output option, the records read 16010 0, 16017 1, 16018 0, 16011 0,
    // 16019 0, 16013 1.
    for (const auto& [cut, cycle] : probing->cycles) {
        const bool undefined = moves_nowhere(*cycle);
        writer.write_record(16010, !undefined ? 1 : 0);
        writer.write_record(16017, cycle->output_before_tool_change || jump_target ? 1 : 0);
        writer.write_record(16018, cycle->output_after_tool_change || end_target ? 1 : 0);
        writer.write_record(16011, cycle->output_after_coordinates ? 1 : 0);
        writer.write_record(16019, cycle->output_after_operation || end_target ? 1 : 0);
        writer.write_record(16013, undefined ? 1 : 0);
    }
}

// Checks run before status 0 is written, so a refused cycle answers with status 3 and none of its
// moves. What can be known only after the hook is reported through output_dropped instead.
bool output_generation::output_cycle(int operation_id, int misc)
{
    const cycle_entry* entry = find_entry(operation_id, misc);
    // May be empty; the checks below let an empty cycle through until the frame step answers it
    // with status 3. Reading entry further down relies on a found cycle implying a found entry.
    const auto cycle = cycle_of_entry(operation_id, entry);
    // A section entry the program cannot use stops every cycle under its one box.
    if (cycle && refuses_settings()) {
        writer.write_status(3);
        return false;
    }
    if (cycle && (!cycle->output_refusal.empty() || !cycle->post_state_refusal.empty())) {
        show_output_refusal(*cycle, operation_id,
                            cycle->output_refusal.empty() ? cycle->post_state_refusal : cycle->output_refusal);
        writer.write_status(3);
        return false;
    }
    if (cycle) {
        // The frame refusal is worked out anew on each call, so a reason from an earlier frame
        // does not stick to the cycle.
        cycle->frame_refusal.clear();
        const post_frame frame = cycle->output_frame();
        const std::wstring collapsed = frame.collapsed_axes();
        const bool in_plane = cycle->uses_plane || cycle->posts_plane_positions;
        // A collapsed axis stops cycles that post in a plane and those that take axis factors. The
        // second test concerns only in-plane cycles that accept neither factors nor a bare shift:
        // with no axis collapsed, they still need a frame that is a turn.
        if ((in_plane || cycle->takes_axis_factors) && !collapsed.empty())
            cycle->frame_refusal = frame.name() + (frame.name_is_plural() ? L" take" : L" takes") +
                                   L" every position along " + collapsed + L" to 0";
        else if (in_plane && !cycle->takes_axis_factors && !cycle->takes_shift_alone && !frame.is_turn())
            cycle->frame_refusal = frame.name() + (frame.name_is_plural() ? L" are" : L" is") +
                                   L" no turn of its plane, and it posts only in a turned plane";
    }
    // prepare_in_frame runs only once the frame is accepted. When it fails, no box is shown from
    // here.
    if (!cycle || !cycle->frame_refusal.empty() || !prepare_in_frame(*cycle)) {
        if (cycle && !cycle->frame_refusal.empty())
            show_output_refusal(*cycle, operation_id, cycle->frame_refusal);
        writer.write_status(3);
        return false;
    }
    ProbingApplication* app = probing_app();
    // From here each check runs only while output_refusal is still empty, so the first reason
    // found is the one shown.
    cycle->output_refusal = result_without_variable(*cycle);
    // A word switched on or changed since the cycle was read is checked where it is written.
    if (cycle->output_refusal.empty())
        cycle->output_refusal = held_word_refusal(*cycle);
    if (app && cycle->output_refusal.empty() && !cycle->custom_log_ids.empty()) {
        cycle->output_refusal = register_mapped_results(*app, *cycle);
        // The mapped results may be the first to ask the variable ranges.
        if (refuses_settings()) {
            writer.write_status(3);
            return false;
        }
    }
    if (app && cycle->output_refusal.empty())
        cycle->output_refusal = custom_outputs_refusal(*app, *cycle, writer);
    if (!cycle->output_refusal.empty()) {
        show_output_refusal(*cycle, operation_id, cycle->output_refusal);
        writer.write_status(3);
        return false;
    }
    writer.write_status(0);
    writer.write_cycle_info(misc, *cycle);
    writer.write_code(9000);
    // Both ids start at -1, so the first cycle posted gets a null predecessor.
    const bool result = write_after_coordinates(
        *cycle, last_posted_operation != -1 && last_posted_misc != -1 ? cycle_of(last_posted_operation, last_posted_misc) : nullptr,
        writer, entry->probe_on, entry->probe_off);
    writer.write_code(9999);
    // The flags are final only now that the hook has run. Status 0 and the NC are already written,
    // so the failure is passed on through output_dropped, and the last posted cycle stays
    // unchanged.
    if (app && !cycle->custom_log_ids.empty())
        cycle->output_refusal = unassigned_mapped_result(*app, *cycle);
    if (!cycle->output_refusal.empty()) {
        show_output_refusal(*cycle, operation_id, cycle->output_refusal);
        output_dropped = true;
        return false;
    }
    // Placeholders are expanded in what the writer already holds, so this follows the hook and the
    // drop check.
    if (app && cycle->app_type == 1)
        expand_output_placeholders(app->settings.surface_probing, *cycle, writer);
    if (app && !cycle->custom_log_ids.empty())
        for (const custom_log& output : app->settings.custom_logs)
            if (names_custom_log(*cycle, output))
                expand_output_placeholders(output, *cycle, writer);
    // Moves on only after success, so the next cycle's predecessor is one whose output succeeded.
    if (result) {
        last_posted_operation = operation_id;
        last_posted_misc = misc;
    }
    return result;
}

bool output_generation::output_before_tool_change(int operation_id, int misc)
{
    const auto found = operation_entries.find(operation_id);
    if (found == operation_entries.end()) {
        writer.write_status(3);
        return false;
    }
    const operation_entry& entry = found->second;
    // Finishes the previous operation through its cycle with index 1. The result also tells
    // whether a status already opens the file.
    bool result = output_after_operation(entry.previous_operation_id, 1);
    // The label belongs to the operation, not the cycle, so only the call for the first cycle
    // writes it. The settings are consulted last, only when a label is due.
    if (entry.is_jump_target && misc == 1 && !refuses_settings()) {
        if (!result)
            writer.write_status(0);
        writer.write_record(9701, operation_id);
        if (controller)
            controller->output_operation_label(operation_id, cam::OperationPosition(operation_id), writer);
        result = true;
    }
    const auto cycle = cycle_of(operation_id, misc);
    if (!cycle)
        return result;
    if (!cycle->output_before_tool_change)
        return false;
    if (!result)
        writer.write_status(0);
    // No leading status here: the previous operation's block, the label branch or the line above
    // has written it.
    return write_cycle_block(misc, *cycle, false, &probe_cycle::on_output_before_tool_change);
}

bool output_generation::output_after_tool_change(int operation_id, int misc)
{
    const auto cycle = cycle_of(operation_id, misc);
    // A missing cycle is an error with status 3, whereas a cycle that wants no output here returns
    // false with nothing written.
    if (!cycle) {
        writer.write_status(3);
        return false;
    }
    if (!cycle->output_after_tool_change)
        return false;
    return write_cycle_block(misc, *cycle, true, &probe_cycle::on_output_after_tool_change);
}

// Writes nothing when it returns false for a missing cycle or one without this output; modes 2 and
// 7 then write the status themselves.
bool output_generation::output_after_operation(int operation_id, int misc)
{
    const auto cycle = cycle_of(operation_id, misc);
    if (!cycle || !cycle->output_after_operation)
        return false;
    return write_cycle_block(misc, *cycle, true, &probe_cycle::on_output_after_operation);
}

bool output_generation::write_program_info()
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return false;
    if (app->mill_turn) {
        for (const auto& [id, entry] : operation_entries) {
            // Probing operations are reported by their companion's id, and only if the host
            // operation is found; other jump targets are reported by their own id.
            if (entry.is_probing && probing::cam::FindHostOperation(id)) {
                const int dummy_id = companion_id(id);
                writer.write_record(16000, dummy_id);
                if (entry.is_jump_target)
                    writer.write_record(16001, dummy_id);
            } else if (!entry.is_probing && entry.is_jump_target) {
                writer.write_record(16001, entry.operation_id);
            }
        }
        return false;
    }
    // The status and 10000 wait for the first matching result, so a program without results gets
    // neither them nor the closing 10999.
    bool written = false;
    for (int id : app->operation_manager.operation_ids()) {
        const auto entries = cycle_entries.find(id);
        if (entries == cycle_entries.end())
            continue;
        bool first_entry = true;
        for (const auto& [cut, entry] : entries->second) {
            bool first_result = true;
            for (const auto& result : app->variables.results) {
                if (result->operation_id != id || result->cut_number != entry.cut_number)
                    continue;
                if (!written) {
                    writer.write_status(0);
                    writer.write_code(10000);
                    written = true;
                }
                writer.write_code(10500);
                // The second number marks a first occurrence. With two results in the first cycle
                // and one in the second, 10501 carries 1, 1, 0 and 10502 carries 1, 0, 1.
                writer.write_record_pair(10501, id, first_entry ? 1 : 0);
                writer.write_record_pair(10502, entry.cut_number, first_result ? 1 : 0);
                writer.write_record(10503, result->key);
                writer.write_record(10504, result->value);
                result_variables_.insert(result->value.to_wstring());
                writer.write_record(10505, result->label);
                writer.write_code(10699);
                first_result = false;
            }
            first_entry = false;
        }
    }
    if (written)
        writer.write_code(10999);
    return false;
}

bool output_generation::output_program_end()
{
    // The last operation has no following tool change to write its closing block, so it is written
    // here, ahead of the end label. Status 0 stands in when there is none.
    if (!output_after_operation(last_prepared_operation, 1))
        writer.write_status(0);
    if (program_end_label_needed && !refuses_settings()) {
        writer.write_code(9700);
        if (controller)
            controller->output_operation_end_label(writer);
    }
    return false;
}

}  // namespace probing
