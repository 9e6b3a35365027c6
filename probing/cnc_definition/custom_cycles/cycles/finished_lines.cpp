// Each line of a custom cycle that holds a text parameter's value, finished and read as its
// control reads it beside its twin of plain words (probing/nc_line.h).
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/json_text.h"
#include "probing/measurement_result.h"
#include "probing/nc_line.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <algorithm>
#include <optional>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace finished_lines_local {

// A line of the marked expansion without its marks, the texts it holds and their parameters.
struct finished_line {
    std::wstring text;
    std::vector<outside_text> texts;
    std::vector<std::wstring> keys;
};

finished_line unmarked(const std::string& marked)
{
    finished_line line;
    const std::wstring wide = utility::to_wstring(marked, CP_UTF8);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // A value format that cuts the text short ("%.3s") may cut its marks: what is left of
        // them is left out.
        const std::size_t key_end =
            wide[i] == static_cast<wchar_t>(text_start) ? wide.find(static_cast<wchar_t>(text_key_end), i) : wide.npos;
        if (key_end != std::wstring::npos) {
            line.keys.push_back(wide.substr(i + 1, key_end - i - 1));
            line.texts.push_back({line.text.size(), 0});
            i = key_end;
        } else if (wide[i] == static_cast<wchar_t>(text_end) && !line.texts.empty()) {
            line.texts.back().size = line.text.size() - line.texts.back().at;
        } else if (wide[i] != static_cast<wchar_t>(text_start) && wide[i] != static_cast<wchar_t>(text_end)) {
            line.text += wide[i];
        }
    }
    return line;
}

// The lines the cycle's output writes (on_output_after_coordinates), each text marked: the entries
// and moves of either type whose conditions hold, the call with each formatting written, the
// results that get a line and the branch's texts where a branch is written with them.
std::vector<std::string> written_lines(const custom_cycle& cycle, const marked_candidate* candidate)
{
    // The marked expansion writes nothing and takes no label: one writer serves every reading.
    static probe_nci_writer scratch;
    const auto expanded = [&](const std::string& text, int kind, expansion_twin twin) {
        return expand_marked(text, scratch, kind, cycle, twin, candidate);
    };
    const auto hold = [&](const Json::Value& conditions, bool empty_result, bool all_must_hold) {
        return custom_cycle::output_conditions_hold(conditions, scratch, empty_result, cycle, all_must_hold);
    };
    std::vector<std::string> lines;
    const Json::Value& output = member(cycle.settings_json, "nc_output");
    const bool collapse = member_bool(output, "remove_multiple_spaces");
    const auto entries = [&](const char* list, const char* key, const char* type) {
        for (const Json::Value* entry : elements(member(cycle.cycle_json, list)))
            if (member_text(*entry, "type") == type && hold(member(*entry, "conditions"), true, true)) {
                const std::string text = expanded(member_text(*entry, key), 2, expansion_twin::output);
                lines.push_back(collapse ? utility::collapse_spaces(text) : text);
            }
    };
    entries("manualEntries", "entry", "pre");
    entries("cycleMoves", "move", "pre");
    // The call as the composer writes it: the macro call, the start, each formatting written and
    // the end, apart by blanks with "spacing", each on a line of its own with "multiLine".
    const std::string between = member_bool(output, "spacing") ? " " : "";
    const bool multi_line = member_bool(output, "multiLine");
    std::string call = member_text(output, "marcoCall") + " " + member_text(cycle.cycle_json, "outputStart");
    std::vector<std::string> pieces;
    for (const auto& p : cycle.parameters)
        if (p->enabled && (p->always_outputted || hold(p->conditions(), false, p->all_conditions_must_be_valid)) &&
            !p->only_when_formatted)
            pieces.push_back(expanded(utility::to_utf8(p->formatting), p->value_kind, expansion_twin::output));
    pieces.push_back(member_text(cycle.cycle_json, "outputEnd"));
    for (const std::string& piece : pieces) {
        if (multi_line) {
            lines.push_back(call);
            call = piece;
        } else {
            call += between + piece;
        }
    }
    lines.push_back(call);
    entries("cycleMoves", "move", "post");
    entries("manualEntries", "entry", "post");
    for (const auto& result : cycle.measurement_results)
        if (result->is_selected() || result->registered)
            lines.push_back(utility::to_utf8(result->value.to_wstring()) + "=" +
                            expanded(utility::to_utf8(result->output), 2, expansion_twin::value));
    // The cycle's own control writes its three texts, another the first two (a custom control
    // none), each before its label.
    const auto control = cycle.cnc_definition();
    if (cycle.validation_shown && control && writes_branch(cycle.validation) &&
        (control->id == cycle.definition_id || !dynamic_cast<const custom_control*>(control.get()))) {
        const bool own = control->id == cycle.definition_id;
        for (const char* key : {"validation_scrap", "validation_remachining", "validation_within"})
            if (own || key != std::string("validation_within"))
                lines.push_back(expanded(member_text(member(cycle.cycle_json, "validation"), key), 2,
                                         expansion_twin::output) +
                                " 0");
    }
    return lines;
}

// The first text of the cycle's finished lines that does not read as its twin, by its parameter's
// key, and its mark; with a candidate only the candidate's text.
struct changed_text {
    std::wstring key;
    wchar_t mark;
};

std::optional<changed_text> first_changed_text(const custom_cycle& cycle, const marked_candidate* candidate)
{
    // A label a condition draws is given back: the reading takes none of the program's.
    label_pool& labels = posting_labels();
    const label_pool drawn = labels;
    const std::vector<std::string> lines = written_lines(cycle, candidate);
    labels = drawn;
    const auto control = cycle.cnc_definition();
    for (const std::string& marked : lines) {
        const finished_line line = unmarked(marked);
        if (const auto changed = changed_block_of(control.get(), line.text, line.texts))
            return changed_text{line.keys[changed->text], changed->mark};
    }
    return std::nullopt;
}

bool takes_text(const cycle::parameter& parameter, const utility::variant& value)
{
    return parameter.nc_word == nc_word_rule::bare_word && !value.to_wstring().empty();
}

}  // namespace finished_lines_local

std::wstring custom_cycle::finished_line_refusal() const
{
    using finished_lines_local::takes_text;
    if (std::none_of(parameters.begin(), parameters.end(), [](const auto& p) { return takes_text(*p, p->value); }))
        return {};
    const auto changed = finished_lines_local::first_changed_text(*this, nullptr);
    if (!changed)
        return {};
    const cycle::parameter_ptr parameter = find_parameter(changed->key);
    return utility::format(L"the value %s of the parameter '%s' %s",
                           held_json_text(Json::Value(utility::to_utf8(parameter ? parameter->value.to_wstring()
                                                                                 : std::wstring()))),
                           changed->key, changed_block_text(changed->mark));
}

std::wstring custom_cycle::finished_line_refusal(const cycle::parameter& parameter, const utility::variant& value) const
{
    if (!finished_lines_local::takes_text(parameter, value))
        return {};
    const marked_candidate candidate{&parameter, &value};
    const auto changed = finished_lines_local::first_changed_text(*this, &candidate);
    return changed ? changed_mark_text(changed->mark) : std::wstring();
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
