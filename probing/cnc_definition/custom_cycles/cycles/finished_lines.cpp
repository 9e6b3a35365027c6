// Each line of a custom cycle that holds a text parameter's value, finished and read as its
// control reads it beside its twin of plain words (probing/nc_line.h).
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/json_text.h"
#include "probing/measurement_result.h"
#include "probing/nc_line.h"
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

// The first text of the cycle's finished lines that does not read as its twin, by its parameter's
// key, and its mark; with a candidate only the candidate's text.
struct changed_text {
    std::wstring key;
    wchar_t mark;
};

std::optional<changed_text> first_changed_text(const custom_cycle& cycle, const marked_candidate* candidate)
{
    // The marked expansion writes nothing and takes no label: one writer serves every reading.
    static probe_nci_writer scratch;
    const auto expanded = [&](const std::string& text, int kind, expansion_twin twin) {
        return expand_marked(text, scratch, kind, cycle, twin, candidate);
    };
    std::vector<std::string> lines;
    // The call as the composer writes it: the macro call, the start, each formatting written and
    // the end, apart by blanks with "spacing", each on a line of its own with "multiLine".
    const Json::Value& output = member(cycle.settings_json, "nc_output");
    const std::string between = member_bool(output, "spacing") ? " " : "";
    const bool multi_line = member_bool(output, "multiLine");
    std::string call = member_text(output, "marcoCall") + " " + member_text(cycle.cycle_json, "outputStart");
    for (const auto& p : cycle.parameters) {
        if (!p->enabled || p->only_when_formatted)
            continue;
        const std::string text = expanded(utility::to_utf8(p->formatting), p->value_kind, expansion_twin::output);
        if (multi_line) {
            lines.push_back(call);
            call = text;
        } else {
            call += between + text;
        }
    }
    lines.push_back(call + between + member_text(cycle.cycle_json, "outputEnd"));
    const bool collapse = member_bool(output, "remove_multiple_spaces");
    for (const char* list : {"manualEntries", "cycleMoves"})
        for (const Json::Value* entry : elements(member(cycle.cycle_json, list))) {
            const std::string text = expanded(
                member_text(*entry, list == std::string("manualEntries") ? "entry" : "move"), 2, expansion_twin::output);
            lines.push_back(collapse ? utility::collapse_spaces(text) : text);
        }
    for (const auto& result : cycle.measurement_results)
        lines.push_back(utility::to_utf8(result->value.to_wstring()) + "=" +
                        expanded(utility::to_utf8(result->output), 2, expansion_twin::value));
    if (cycle.validation_shown)
        for (const char* key : {"validation_scrap", "validation_remachining", "validation_within"})
            lines.push_back(expanded(member_text(member(cycle.cycle_json, "validation"), key), 2, expansion_twin::output));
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
