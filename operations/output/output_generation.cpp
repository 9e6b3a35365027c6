/*
 * Answers the posting's calls: a mode number picks the handler, the handler writes through the
 * shared writer, and the result is then either closed as it stands or replaced by a bare status.
 * The refusals are checked after the handler has run, because the writer and the label pool only
 * then know what was written and drawn. Lines that pass are collected call by call, and the
 * program end checks them together. Flags kept in the object let a repeated refusal show its box
 * once while each affected call is still refused. Cycles are looked up through cycle_entries, with
 * the posting's condition changes applied.
 */
#include "operations/output/output_generation.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "cam/operation_groups.h"
#include "operations/operation_link.h"
#include "operations/operation_manager.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/output/label_pool.h"
#include "probing/output/program_check.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <json/json.h>

#include <algorithm>
#include <utility>

namespace probing {

namespace {

// A missing member and one that is not an integer both give 0, which is_operation_posted reads as
// no link.
int int_member(const Json::Value& object, const char* name)
{
    const Json::Value& value = object[name];
    return value.isInt() ? value.asInt() : 0;
}

// The number stands in for the name when the host has no such record, so a message can still point
// at the operation.
std::wstring operation_name(int operation_id)
{
    const ::operation* record = cam::FindHostOperation(operation_id);
    return record ? host::get_text(record->name) : std::to_wstring(operation_id);
}

}  // namespace

// Conditions up to 2 belong to the validation, 3 and 4 to the detection validation, 5 to the goto
// option and the rest to the tool breakage validation. The caller indexes the returned block's
// entries with the same condition number, not with one counted from the block's start.
cycle::validation_block& block_of(probe_cycle& cycle, int condition)
{
    if (condition <= 2)
        return cycle.validation;
    if (condition <= 4)
        return cycle.detection_validation;
    if (condition == 5)
        return cycle.goto_option;
    return cycle.tool_breakage_validation;
}

output_generation::output_generation(std::shared_ptr<cnc_definition::base> definition)
    : controller(std::move(definition))
{
}

output_generation::~output_generation() = default;

// Runs one call from opening the writer to closing it. The checks after the handler stand in order
// of precedence, and the first that applies decides the answer, so a call with both a non-finite
// number and a label shortage is refused for the number. Each refusing path gives the drawn labels
// back before it answers.
bool output_generation::dispatch(int mode, int operation_id, int misc, int received_operation_id)
{
    ProbingApplication* app = probing_app();
    const bool opened = writer.open(mode, received_operation_id, misc, app && app->mill_turn, false, true);
    bool result = false;
    // The writer is already open here, so it is closed before an unknown mode is turned away.
    if (mode < 0 || mode > 7) {
        writer.close();
        return false;
    }
    // The writer outlives the call, and a refusal left from the call before would drop this one's
    // output too.
    writer.number_formats.refused_non_finite = false;
    writer.refused_coordinate.reset();
    // The control whose marks read the call's finished lines, held while the call writes.
    const std::shared_ptr<cnc_definition::base> reading_control = app && app->controller ? app->controller : controller;
    writer.control = reading_control.get();
    output_dropped = false;
    label_pool* labels = app ? &app->labels : nullptr;
    // Starts the count that read_since_count and shortage go by further down, so that they speak
    // of this call's labels alone.
    if (labels)
        labels->begin_count();
    switch (mode) {
    case 0:
        result = write_operation_info(operation_id, misc);
        break;
    case 1:
        result = output_cycle(operation_id, misc);
        break;
    case 2:
        result = output_before_tool_change(operation_id, misc);
        break;
    case 3:
        result = output_after_tool_change(operation_id, misc);
        break;
    case 4:
        result = read_post_state(operation_id, misc);
        break;
    case 5:
        result = output_after_operation(operation_id, misc);
        break;
    case 6:
        result = write_program_info();
        break;
    case 7:
        result = output_program_end();
        break;
    }
    // A call whose output is left out gives its labels back: the program holds none of them.
    const auto give_back = [labels] {
        if (labels)
            labels->give_back();
    };
    if (writer.number_formats.refused_non_finite) {
        give_back();
        return drop_refused_number(mode, operation_id, misc, received_operation_id, probe_nci_writer::non_finite_reason);
    }
    if (writer.refused_coordinate) {
        give_back();
        return drop_refused_number(mode, operation_id, misc, received_operation_id,
                                   past_range_reason(mode, operation_id, misc));
    }
    if (!writer.changed_text_refusal.empty()) {
        give_back();
        return drop_changed_text(mode, operation_id, misc, received_operation_id);
    }
    if (output_dropped) {
        give_back();
        return answer_only_status(mode, misc, received_operation_id, 3);
    }
    // Only a call that draws a label, or reads the current or the end label, reads the restart-id range.
    if (labels && mode != 0 && labels->read_since_count()) {
        if (!app->settings.restart_id_range_refusal.empty()) {
            give_back();
            return drop_refused_labels(mode, misc, received_operation_id);
        }
        // The call's own shortage is asked for first; the program's is asked for only when that is
        // empty, and it then takes its place in `shortage`. past_range is thus true only for the
        // second kind, the one whose box is shown once.
        std::wstring shortage = labels->shortage(drawer_name(mode, operation_id, misc));
        // Past the range the numbers would start again among the program's labels: the first
        // call that draws past it is named, and each later one is left out as well.
        const bool past_range = shortage.empty() &&
                                !(shortage = labels->program_shortage(drawer_name(mode, operation_id, misc))).empty();
        if (!shortage.empty()) {
            give_back();
            if (past_range && std::exchange(program_shortage_shown_, true))
                return answer_only_status(mode, misc, received_operation_id, 3);
            return drop_label_shortage(mode, misc, received_operation_id, shortage);
        }
    }
    // Reached only by calls that passed every refusal above, so the check at the program end does
    // not see lines that were left out.
    if (std::wstring lines = writer.take_lines(); !lines.empty())
        program_calls_.push_back(std::move(lines));
    // Only the last call can judge the whole program, since a label or a result variable may be
    // used in another call than the one that writes it. The comparison with the named variables
    // runs only when the first check finds no fault.
    if (mode == 7) {
        std::wstring fault = program_fault(
            program_calls_, controller ? controller->nc_label_syntax : numbered_block_labels(), result_variables_);
        if (fault.empty())
            fault = result_on_named_variable();
        if (!fault.empty())
            return refuse_program(misc, received_operation_id, fault);
    }
    writer.write_code(15000);
    // close stands first, so the writer is closed even when opening it or the handler failed.
    return writer.close() && opened && result;
}

// The mode is fixed at 7 because the program is judged only in the program end's call.
bool output_generation::refuse_program(int misc, int received_operation_id, const std::wstring& fault)
{
    message_box(L"Torvane Probing",
                utility::format(translate_format(L"The program cannot be run on the control: %s"), fault));
    return answer_only_status(7, misc, received_operation_id, 3);
}

bool output_generation::drop_refused_number(int mode, int operation_id, int misc, int received_operation_id,
                                            const std::wstring& reason)
{
    const auto cycle = cycle_of(operation_id, misc);
    message_box(L"Torvane Probing",
                utility::format(translate_format(L"The cycle '%s' of the operation '%s' writes no NC: %s"),
                                cycle ? cycle->display_name() : std::wstring(), operation_name(operation_id), reason));
    return answer_only_status(mode, misc, received_operation_id, 3);
}

bool output_generation::drop_changed_text(int mode, int operation_id, int misc, int received_operation_id)
{
    message_box(L"Torvane Probing",
                utility::format(translate_format(L"The NC of %s is left out: %s"),
                                drawer_name(mode, operation_id, misc), writer.changed_text_refusal));
    return answer_only_status(mode, misc, received_operation_id, 3);
}

// `misc` is taken as a cycle's index only in mode 1; in the other modes the reason names no frame.
// An empty frame name also covers the case of no cycle, which keeps the last argument from reading
// a null pointer.
std::wstring output_generation::past_range_reason(int mode, int operation_id, int misc) const
{
    const auto cycle = mode == 1 ? cycle_of(operation_id, misc) : nullptr;
    const std::wstring frame = cycle ? cycle->output_frame().given_name() : std::wstring();
    return probe_nci_writer::refused_coordinate_reason(*writer.refused_coordinate, writer.refused_position, frame,
                                                       frame.empty() ? std::wstring() : cycle->output_frame().given_verb());
}

// In mode 1 the text names the cycle and its operation, as in "the cycle 'A' of the operation
// 'B'"; in other modes, or when the cycle is not found, only the operation.
std::wstring output_generation::drawer_name(int mode, int operation_id, int misc) const
{
    const auto cycle = mode == 1 ? cycle_of(operation_id, misc) : nullptr;
    return (cycle ? L"the cycle '" + cycle->display_name() + L"' of " : std::wstring()) + L"the operation '" +
           operation_name(operation_id) + L"'";
}

// Looks for a variable that the program assigns as a result while a posted cycle also reads it by
// name in a parameter, where the measured value would replace the one the parameter expects. The
// first match is reported. The variables are looked up by cut number, the cycle's name by the
// entry's index.
std::wstring output_generation::result_on_named_variable() const
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return {};
    for (const auto& [operation_id, entries] : cycle_entries)
        for (const auto& [cut, entry] : entries)
            for (const std::wstring& variable : app->variables.named_variables(operation_id, entry.cut_number))
                if (result_variables_.contains(variable))
                    return L"the result variable " + variable + L" is assigned where " +
                           drawer_name(1, operation_id, entry.index) + L" reads it in a parameter";
    return {};
}

// Called only when there is a label pool, and so an application, which is why probing_app() is
// used without a test.
bool output_generation::drop_label_shortage(int mode, int misc, int received_operation_id, const std::wstring& shortage)
{
    message_box(L"Torvane Probing", utility::format(translate_format(L"The post's Restart ID Range %s cannot be used: %s"),
                                                    probing_app()->labels.range_text(), shortage));
    return answer_only_status(mode, misc, received_operation_id, 3);
}

bool output_generation::drop_refused_labels(int mode, int misc, int received_operation_id)
{
    const ProbingAppSettings& settings = probing_app()->settings;
    // The flag is set by the first refusal, and later calls go straight to the status. A posting
    // with ten cycles that draw labels shows one box, and all ten are left out.
    if (!std::exchange(restart_refusal_shown_, true))
        message_box(L"Torvane Probing",
                    utility::format(translate_format(L"The post's Restart ID Range %s cannot be used: %s"),
                                    settings.restart_id_range_text, settings.restart_id_range_refusal));
    return answer_only_status(mode, misc, received_operation_id, 3);
}

// Answers with status 0 and shows no box, where the drops above answer with 3.
bool output_generation::refuse(int mode, int misc, int received_operation_id)
{
    return answer_only_status(mode, misc, received_operation_id, 0);
}

// Gives the call an answer of one status and the closing code. The result is false in every case,
// so that a refusing path can return it directly.
bool output_generation::answer_only_status(int mode, int misc, int received_operation_id, int status)
{
    const ProbingApplication* app = probing_app();
    writer.open(mode, received_operation_id, misc, app && app->mill_turn, false, true);
    writer.write_status(status);
    writer.write_code(15000);
    writer.close();
    return false;
}

// The entries are keyed by cut, but the posting names a cycle by its index, so they are searched
// one by one. The pointer leads into cycle_entries and must not be kept past a change to them.
const cycle_entry* output_generation::find_entry(int operation_id, int index) const
{
    const auto found = cycle_entries.find(operation_id);
    if (found == cycle_entries.end())
        return nullptr;
    for (const auto& [cut, entry] : found->second)
        if (entry.index == index)
            return &entry;
    return nullptr;
}

// Null when the entry, the application or the listed probing operation is missing; cycle_at may
// give null as well.
std::shared_ptr<probe_cycle> output_generation::cycle_of_entry(int operation_id, const cycle_entry* entry) const
{
    const ProbingApplication* app = probing_app();
    if (!entry || !app)
        return nullptr;
    const auto listed = app->operation_manager.find_probing(operation_id);
    if (!listed)
        return nullptr;
    auto cycle = listed->cycle_at(entry->cut_number);
    if (cycle) {
        // The changes are applied in their order, so the last one for a condition holds. They set
        // values and add nothing, so applying them again to the same cycle gives the same result.
        for (const condition_change& change : entry->condition_changes) {
            cycle::validation_entry& target = block_of(*cycle, change.condition).entries[change.condition];
            target.action = change.action;
            target.goto_id = change.goto_id;
        }
    }
    return cycle;
}

std::shared_ptr<probe_cycle> output_generation::cycle_of(int operation_id, int misc) const
{
    return cycle_of_entry(operation_id, find_entry(operation_id, misc));
}

// The answer is worked out anew for each call, and only the boxes are limited to the first
// refusal.
bool output_generation::refuses_settings()
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return false;
    // A section of the settings is marked as used only if this posting reads it, so that a bad
    // value in an unused section does not stop the program. The variable ranges count only when
    // the control reads them and the variables asked for them.
    section_uses uses;
    uses.simulation = controller && controller->reads_simulation;
    uses.variable_ranges = controller && controller->reads_variable_ranges && app->variables.asked_ranges;
    uses.mill_turn = app->mill_turn;
    const std::vector<std::wstring> boxes = app->settings.posting_refusals(uses);
    if (boxes.empty())
        return false;
    if (!std::exchange(settings_refusal_shown_, true))
        for (const std::wstring& box : boxes)
            message_box(L"Torvane Probing", box);
    return true;
}

void show_output_refusal(const probe_cycle& cycle, int operation_id, const std::wstring& reason)
{
    message_box(L"Torvane Probing",
                utility::format(translate_format(L"The cycle '%s' of the operation '%s' writes no NC: %s"),
                                cycle.display_name(), operation_name(operation_id), reason));
}

// Puts the same frame around whichever hook is passed: the status if asked for, the cycle's info,
// 9000, the hook's lines, 9999. The closing 9999 is written even when the hook answers false, so
// an opened block is always ended.
bool output_generation::write_cycle_block(int misc, probe_cycle& cycle, bool leading_status,
                                          bool (probe_cycle::*hook)(probe_nci_writer&))
{
    // A refused cycle's box comes with its main output; here it only writes nothing.
    if (!cycle.output_refusal.empty() || refuses_settings()) {
        if (leading_status)
            writer.write_status(3);
        return false;
    }
    if (leading_status)
        writer.write_status(0);
    writer.write_cycle_info(misc, cycle);
    writer.write_code(9000);
    const bool result = (cycle.*hook)(writer);
    writer.write_code(9999);
    return result;
}

// False outside mill-turn, whatever the fallback. In mill-turn an empty list means that no choice
// was handed over, and the fallback, the operation's selection, decides.
bool is_listed_for_posting(int operation_id, bool fallback)
{
    const ProbingApplication* app = probing_app();
    if (!app || !app->mill_turn)
        return false;
    const std::vector<int>& listed = app->posting_operation_ids;
    if (listed.empty())
        return fallback;
    return std::find(listed.begin(), listed.end(), operation_id) != listed.end();
}

// Outside mill-turn the selection alone decides. In mill-turn a linked pair is posted through its
// probing operation, but whether it is posted depends on the companion.
bool is_operation_posted(int operation_id)
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return false;
    const auto listed = app->operation_manager.find(operation_id);
    if (!listed)
        return false;
    if (!app->mill_turn)
        return listed->IsSelected();
    const Json::Value link = cam::ReadOperationLinkJson(operation_id);
    if (link.isObject() && !link.empty() && link.isMember("dummy_id") && link.isMember("probing_id")) {
        const int dummy_id = int_member(link, "dummy_id");
        const int probing_id = int_member(link, "probing_id");
        // With dummy_id 12 and probing_id 15, asking for 12 gives false, and asking for 15 gives
        // true only if 12 is listed for posting. Two zeros count as no link, and the operation is
        // then judged by its own listing.
        if (dummy_id != 0 || probing_id != 0) {
            if (operation_id == dummy_id)
                return false;
            const auto companion = app->operation_manager.find(dummy_id);
            // A companion that is no longer bound makes the answer false, and so does a link whose
            // probing_id names another operation.
            return companion && is_listed_for_posting(dummy_id, companion->IsSelected()) &&
                   operation_id == probing_id;
        }
    }
    return is_listed_for_posting(operation_id, listed->IsSelected());
}

}  // namespace probing
