/*
 * Builds a control from a JSON definition and writes its labels. Construction stores the
 * definition, initialise then derives the variable range, the label syntax and the cycles from it,
 * and the label operations read it again at posting time. The control and its cycles share one
 * parsed object through a shared_ptr. The branch and work-offset operations write nothing and
 * answer false.
 */
#include "probing/cnc_definition/custom_cycles/custom_control.h"

#include "probing/cnc_definition/custom_cycles/definition_cycles.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/label_lines.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/debug_log.h"
#include "utility/format.h"

namespace probing::cnc_definition::custom_cycles {

namespace {

// The reference points into the definition or to whatever member gives for a missing entry;
// nothing is copied.
const Json::Value& validation_of(const Json::Value& definition)
{
    return member(member(definition, "settings"), "validation");
}

}  // namespace

// Moves the value into a shared object and hands over to the other constructor, so both ways end
// with the same ownership.
custom_control::custom_control(std::wstring control_id, std::wstring name, Json::Value definition_object)
    : custom_control(std::move(control_id), std::move(name),
                     std::make_shared<const Json::Value>(std::move(definition_object)))
{
}

custom_control::custom_control(std::wstring control_id, std::wstring name,
                               std::shared_ptr<const Json::Value> definition_object)
    : definition_object_(std::move(definition_object)), definition(*definition_object_)
{
    id = std::move(control_id);
    display_name_ = std::move(name);
}

// Meant to run once per control: the label syntax and ranges are replaced on a second run, but the
// cycles would be appended again.
bool custom_control::initialise()
{
    record_definition_folder(definition_kind::control, id, definition_folder);
    const Json::Value& variable = member(definition, "variable");
    variable_prefix = member_is_text(variable, "prefix") ? member_wide_text(variable, "prefix") : std::wstring();
    // One range in any case: with both numbers missing it is 0 to 0, not an empty list.
    variable_ranges = {{member_int(variable, "min"), member_int(variable, "max")}};
    // A label line is the "validation_goto" word and the number; each action's word jumps.
    const Json::Value& words = member(member(definition, "settings"), "validation");
    // Must come before the loop, since the assignment replaces the whole syntax and with it the
    // jump words. The words are taken from the same section that the label lines are written from,
    // so a check of the program looks for what was written.
    nc_label_syntax = {{{member_wide_text(words, "validation_goto"), L""}}, {}, L""};
    for (const char* key : {"action_continue", "action_stop", "action_to_operation", "action_to_end"})
        nc_label_syntax.jump_words.push_back(member_wide_text(words, key));
    // The cycles receive the shared pointer, not the reference, so the definition outlives the
    // control if a cycle does.
    for (auto& made : make_active_cycles(definition_kind::control, id, definition_object_))
        cycles.push_back(std::move(made));
    return true;
}

// Checks the members of the definition first and its settings only if those pass, so the trace
// names the first refusal found. An empty refusal means that the labels may be written.
bool custom_control::labels_written(const wchar_t* caller) const
{
    std::wstring refusal = definition_member_refusal(definition, {});
    // isObject is asked before isMember, because JsonCpp does not accept a member query on a value
    // such as a number or a text.
    if (refusal.empty())
        refusal = settings_member_refusal(member(definition, "settings"),
                                          definition.isObject() && definition.isMember("settings"), {});
    if (refusal.empty())
        return true;
    utility::write_log(utility::format(L"%s - '%s' writes no label: %s\n", std::wstring(caller), id, refusal));
    return false;
}

// Checks before the first line is written, so a refused definition leaves no half-written label.
// The number comes from the posting's pool under the operation id as text, the key that jumps to
// an operation use too.
bool custom_control::output_operation_label(int operation_id, int, probe_nci_writer& writer)
{
    if (!labels_written(L"custom_control::output_operation_label()"))
        return false;
    write_label_comment(writer, validation_of(definition), "restart_label");
    write_label_line(writer, validation_of(definition), posting_labels().label_for(std::to_wstring(operation_id)));
    return true;
}

bool custom_control::output_operation_end_label(probe_nci_writer& writer)
{
    if (!labels_written(L"custom_control::output_operation_end_label()"))
        return false;
    write_label_comment(writer, validation_of(definition), "end_label");
    // The end label belongs to the whole program, so no operation id is needed to find it.
    write_label_line(writer, validation_of(definition), posting_labels().end_label());
    return true;
}

// This and the three branch operations after it ignore their arguments; false tells the caller
// that no line was written.
bool custom_control::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                             const std::wstring&, const std::wstring&)
{
    return false;
}

bool custom_control::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                   const std::wstring&, const std::wstring&)
{
    return false;
}

bool custom_control::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                  const std::wstring&, const std::wstring&)
{
    return false;
}

bool custom_control::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool custom_control::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&,
                                              const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition::custom_cycles
