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

}  // namespace finished_lines_local

std::wstring custom_cycle::finished_line_refusal() const
{
    const bool holds_text = std::any_of(parameters.begin(), parameters.end(), [](const auto& p) {
        return p->nc_word == nc_word_rule::bare_word && !p->value.to_wstring().empty();
    });
    if (!holds_text)
        return {};
    // The marked expansion writes nothing and takes no label: one writer serves every reading.
    static probe_nci_writer scratch;
    std::vector<std::string> lines;
    // The call as the composer writes it: the macro call, the start, each formatting written and
    // the end, apart by blanks with "spacing", each on a line of its own with "multiLine".
    const Json::Value& output = member(settings_json, "nc_output");
    const std::string between = member_bool(output, "spacing") ? " " : "";
    const bool multi_line = member_bool(output, "multiLine");
    std::string call = member_text(output, "marcoCall") + " " + member_text(cycle_json, "outputStart");
    for (const auto& p : parameters) {
        if (!p->enabled || p->only_when_formatted)
            continue;
        const std::string text = expand_marked(utility::to_utf8(p->formatting), scratch, p->value_kind, *this,
                                               expansion_twin::output);
        if (multi_line) {
            lines.push_back(call);
            call = text;
        } else {
            call += between + text;
        }
    }
    lines.push_back(call + between + member_text(cycle_json, "outputEnd"));
    const bool collapse = member_bool(output, "remove_multiple_spaces");
    for (const char* list : {"manualEntries", "cycleMoves"})
        for (const Json::Value* entry : elements(member(cycle_json, list))) {
            const std::string text = expand_marked(member_text(*entry, list == std::string("manualEntries") ? "entry" : "move"),
                                                   scratch, 2, *this, expansion_twin::output);
            lines.push_back(collapse ? utility::collapse_spaces(text) : text);
        }
    for (const auto& result : measurement_results)
        lines.push_back(utility::to_utf8(result->value.to_wstring()) + "=" +
                        expand_marked(utility::to_utf8(result->output), scratch, 2, *this, expansion_twin::value));
    if (validation_shown)
        for (const char* key : {"validation_scrap", "validation_remachining", "validation_within"})
            lines.push_back(expand_marked(member_text(member(cycle_json, "validation"), key), scratch, 2, *this,
                                          expansion_twin::output));
    const auto control = cnc_definition();
    for (const std::string& marked : lines) {
        const finished_lines_local::finished_line line = finished_lines_local::unmarked(marked);
        if (const auto changed = changed_block_of(control.get(), line.text, line.texts)) {
            const std::wstring& key = line.keys[changed->text];
            const cycle::parameter_ptr parameter = find_parameter(key);
            return utility::format(L"the value %s of the parameter '%s' %s",
                                   held_json_text(Json::Value(utility::to_utf8(parameter ? parameter->value.to_wstring()
                                                                                         : std::wstring()))),
                                   key, changed_block_text(changed->mark));
        }
    }
    return {};
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
