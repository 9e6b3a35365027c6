/*
 * Runs the "actions" rules of the cycle object when a parameter's value or switch changes, so that
 * one parameter can set another's value or state. A switch event enters with a parameter id, which
 * is resolved to the parameter; the rules whose trigger and parameter match it are then applied to
 * the target each one names. New values come from templates expanded against this cycle's current
 * parameters. Rules run in list order on the live parameters, so a later rule can read what an
 * earlier one has set. A rule that cannot be applied is passed over and the rest still run.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "utility/debug_log.h"
#include "utility/text.h"
#include "probing/cnc_definition/custom_cycles/definition_problems.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/post/decimal_text.h"

#include <windows.h>

#include <cstdint>

namespace probing::cnc_definition::custom_cycles::cycles {

// The first parameter with the id wins; empty slots are passed over, and an unknown id gives an
// empty pointer that the caller has to test.
std::shared_ptr<cycle::parameter> custom_cycle::parameter_by_id(int parameter_id) const
{
    for (const std::shared_ptr<cycle::parameter>& p : parameters)
        if (p && p->id == parameter_id)
            return p;
    return nullptr;
}

std::optional<utility::variant> custom_cycle::expanded_value(const std::string& text, const cycle::parameter& target)
{
    // Kind 1 is an integer, 2 a real and 5 an option. Other kinds leave before the expansion, so
    // their text is never expanded and takes no label number from the pool.
    const int kind = target.value_kind;
    if (kind != 1 && kind != 2 && kind != 5)
        return std::nullopt;
    // The expansion asks for a writer; a local one keeps whatever it writes there out of the NC.
    probe_nci_writer scratch;
    // The expansion must be wholly one number, a whole one for an integer or an option index:
    // "12.5mm", "5 4", "1,5" or 7.9 for an integer give no value.
    const std::string expanded = expand_value(text, scratch, kind, *this, 3);
    if (kind == 2) {
        double number = 0.0;
        if (read_whole_decimal(expanded, number))
            return utility::variant(number);
        return std::nullopt;
    }
    std::int32_t number = 0;
    if (!read_whole_decimal(expanded, number))
        return std::nullopt;
    if (kind == 1)
        return utility::variant(number);
    // The number is an index from 0 and the result is that option's own value: with options valued
    // 10, 20 and 30 the text "2" gives 30, while "3" and "-1" give nothing. The sign is tested
    // first, because the cast would turn a negative number into a huge index.
    if (number < 0 || static_cast<std::size_t>(number) >= target.options.size())
        return std::nullopt;
    return target.options[number].value;
}

void custom_cycle::run_action_rules(const std::string& trigger, const cycle::parameter& watched, bool enabled)
{
    static const char* const fields[] = {"trigger", "parameter", "trigger_state", "type", "target", "value",
                                         "type_state"};
    for (const Json::Value* rule : elements(member(cycle_json, "actions"))) {
        // All seven fields are tested, also those the rule's type does not use, such as
        // "type_state" for "update_parameter". A rule that fails here is passed over without a
        // trace line.
        bool has_text_forms = true;
        for (const char* field : fields)
            has_text_forms = has_text_forms && member_has_text_form(*rule, field);
        if (!has_text_forms || member_text(*rule, "trigger") != trigger ||
            member_wide_text(*rule, "parameter") != watched.key)
            continue;
        // The switch state counts for this trigger alone. Any "trigger_state" other than "enable"
        // or "disable" matches neither direction, so such a rule never runs.
        if (trigger == "state_updated") {
            const std::string state = member_text(*rule, "trigger_state");
            if (!(state == "enable" && enabled) && !(state == "disable" && !enabled))
                continue;
        }
        const std::string type = member_text(*rule, "type");
        if (type != "update_parameter" && type != "update_state")
            continue;
        // A rule the engine skips leaves one line naming the cycle and the rule.
        const auto skipped = [&](const std::wstring& why) {
            utility::write_log(L"custom_cycle::run_action_rules() - '" + member_wide_text(cycle_json, "id") +
                               L"': \"actions\" entry " + std::to_wstring(entry_num_id(*rule)) + L" " + why + L"\n");
        };
        const std::shared_ptr<cycle::parameter> target =
            find_parameter(member_wide_text(*rule, "target"));
        if (!target) {
            skipped(L"names no parameter \"" + member_wide_text(*rule, "target") + L"\"");
            continue;
        }
        if (type == "update_parameter") {
            if (const std::optional<utility::variant> value = expanded_value(member_text(*rule, "value"), *target)) {
                // The value takes effect at once: if one rule sets a parameter a to 5, a following
                // rule with the value "[{a}*2]" works with 5 and gives 10.
                target->set_value(*value);
                continue;
            }
            skipped(L"gives \"" + target->key + L"\" no value of its kind");
            // A number, real or option target the rule cannot set is named to the user.
            const int kind = target->value_kind;
            if (kind == 1 || kind == 2 || kind == 5)
                report_broken_definition(definition_file.empty() ? definition_id : definition_file,
                                         L"its cycle \"" + member_wide_text(cycle_json, "name") +
                                             L"\" sets nothing by its action rule " +
                                             std::to_wstring(entry_num_id(*rule)) + L", as its Value \"" +
                                             member_wide_text(*rule, "value") + L"\" gives \"" + target->key +
                                             L"\" no value of its kind");
            continue;
        }
        // An unknown state name falls back to the default state without a trace line. The three
        // members are assigned directly, so this step does not itself start the target's own
        // "state_updated" rules.
        const cycle::parameter_state state =
            cycle::parameter_state_by_name(member_wide_text(*rule, "type_state"))
                .value_or(cycle::state_default);
        target->optional = state.optional;
        target->enabled = state.enabled;
        target->visible = state.visible;
    }
}

bool custom_cycle::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    // The local pointer keeps the watched parameter alive while its rules run. An id without a
    // parameter runs none, and the answer is the same.
    if (const std::shared_ptr<cycle::parameter> watched = parameter_by_id(parameter_id))
        run_action_rules("state_updated", *watched, enabled);
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
