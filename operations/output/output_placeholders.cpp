/*
 * Expands the placeholders of custom outputs with the values of one probing cycle and writes the
 * resulting lines, or tells beforehand why a value cannot stand where it is put. Writing and
 * checking share build_table, output_lines and expand_line, so the check judges the same expansion
 * that is written; a change to one of these helpers reaches both. A refusal is a text and an empty
 * string means there is none, which lets the checks be chained until the first one objects. A
 * separate check covers results named by mapped placeholders, whose variables may depend on the
 * control's prefix. custom_output_refusals runs both checks for every cycle of an operation.
 */
#include "operations/output/output_placeholders.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/operation_groups.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/custom_log.h"
#include "probing/json_text.h"
#include "probing/measurement_result.h"
#include "probing/nc_line.h"
#include "probing/nc_word.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/post/text_lists.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace probing {

namespace {

using placeholder_table = std::map<std::wstring, std::wstring>;

// The values are texts the add-in did not make: each stays on the line it is put into, and on
// a control whose comments are "( … )" it neither ends nor opens one.
placeholder_table build_table(const probe_cycle& cycle, const probe_nci_writer& writer, bool parenthesis_comments)
{
    placeholder_table table;
    table[L"{cycle.id}"] = cycle.id;
    table[L"{cycle.number}"] = std::to_wstring(cycle.number);
    table[L"{cycle.name}"] = cycle.display_name();
    table[L"{category.id}"] = cycle.category.key;
    table[L"{category.name}"] = cycle.category.text;
    table[L"{tool.number}"] = std::to_wstring(cycle.operation_tool.tool_number);
    table[L"{tool.name}"] = cycle.operation_tool.name;
    table[L"{op.id}"] = std::to_wstring(cycle.operation_id());
    table[L"{op.number}"] = std::to_wstring(cam::OperationPosition(cycle.operation_id()));
    table[L"{op.cut_number}"] = std::to_wstring(cycle.cut_number);
    std::wstring comment;
    // Without the application or a listed operation the comment is empty, yet its placeholder is
    // still in the table and so is replaced by nothing.
    if (ProbingApplication* app = probing_app())
        if (auto listed = app->operation_manager.find(cycle.operation_id()))
            comment = listed->comment;
    table[L"{op.comment}"] = comment;
    // Parameters go through the writer's number formats, chosen by the kind of value, so the text
    // depends on the writer passed in.
    for (const auto& parameter : cycle.parameters)
        table[L"{prm." + parameter->key + L"}"] =
            writer.number_formats.format(parameter->value.to_wstring(), parameter->value_kind);
    // The two loops share the result keys but not the values: the "result." form gives the
    // result's output, the "mapped." form its value. Of two results with the same key the later
    // one wins.
    for (const auto& result : cycle.measurement_results)
        table[L"{result." + result->key + L"}"] = result->output;
    for (const auto& result : cycle.measurement_results)
        table[L"{mapped." + result->key + L"}"] = result->value.to_wstring();
    // Has to stay the last step: a value added to the table after this loop would keep its line
    // breaks and parentheses.
    for (auto& [placeholder, value] : table)
        value = parenthesis_comments ? without_parentheses(std::move(value)) : single_line(std::move(value));
    return table;
}

// The current name of a placeholder of earlier versions; empty when it is none.
std::wstring legacy_name(const std::wstring& token, const std::wstring& controller_id)
{
    // These names mean the same on every controller, so they are looked up before the controller
    // matters.
    static const std::map<std::wstring, std::wstring> common = {
        {L"{CycleID}", L"{cycle.id}"},
        {L"{OpIdn}", L"{op.id}"},
        {L"{OpNumber}", L"{op.number}"},
        {L"{CutNumber}", L"{op.cut_number}"},
    };
    // heidenhain, siemens, any other controller
    struct by_controller {
        const wchar_t* heidenhain;
        const wchar_t* siemens;
        const wchar_t* other;
    };
    // Several old names share one parameter: "{Z}", "{Z_1}" and "{MeasHeight}" lead to the same
    // one. Only "{SafeDist}" differs between siemens and the other controllers.
    static const std::map<std::wstring, by_controller> per_controller = {
        {L"{Clearance}", {L"{prm.Q260}", L"{prm.clearance_height}", L"{prm.clearance_height}"}},
        {L"{MeasAxis}", {L"{prm.Q272}", L"{prm.meas_axis_3d}", L"{prm.meas_axis_3d}"}},
        {L"{MeasDir}", {L"{prm.Q267}", L"{prm.meas_direction}", L"{prm.meas_direction}"}},
        {L"{MeasHeight}", {L"{prm.Q261}", L"{prm.meas_height}", L"{prm.meas_height}"}},
        {L"{SafeDist}", {L"{prm.Q320}", L"{prm.meas_path}", L"{prm.safety_distance}"}},
        {L"{X_1}", {L"{prm.Q263}", L"{prm.x_axis}", L"{prm.x_axis}"}},
        {L"{Y_1}", {L"{prm.Q264}", L"{prm.y_axis}", L"{prm.y_axis}"}},
        {L"{Z_1}", {L"{prm.Q261}", L"{prm.meas_height}", L"{prm.meas_height}"}},
        {L"{X}", {L"{prm.Q263}", L"{prm.x_axis}", L"{prm.x_axis}"}},
        {L"{Y}", {L"{prm.Q264}", L"{prm.y_axis}", L"{prm.y_axis}"}},
        {L"{Z}", {L"{prm.Q261}", L"{prm.meas_height}", L"{prm.meas_height}"}},
    };
    if (auto found = common.find(token); found != common.end())
        return found->second;
    auto found = per_controller.find(token);
    if (found == per_controller.end())
        return {};
    // The id is compared exactly; an empty id, used when the cycle has no controller, ends at the
    // names for any other controller.
    if (controller_id == L"heidenhain")
        return found->second.heidenhain;
    if (controller_id == L"siemens")
        return found->second.siemens;
    return found->second.other;
}

std::wstring replacement_of(const std::wstring& token, const placeholder_table& table,
                            const std::wstring& controller_id)
{
    // Current names come first, then the old ones by way of their current name. A token known to
    // neither is returned as it is, which expand_line takes as "not replaced".
    if (auto found = table.find(token); found != table.end())
        return found->second;
    const std::wstring renamed = legacy_name(token, controller_id);
    if (renamed.empty())
        return token;
    auto found = table.find(renamed);
    // When the cycle lacks the parameter, the new name itself is the replacement: on heidenhain
    // "{X}" becomes the text "{prm.Q263}" if there is no Q263.
    return found != table.end() ? found->second : renamed;
}

// A replacement in an expanded line: where it starts, the placeholder and its value.
struct replaced_placeholder {
    // An index into the finished line. It holds there because later replacements lie to the right
    // and cannot shift it.
    std::size_t at;
    std::wstring placeholder;
    std::wstring value;
};

// Left to right; a replacement is never scanned again. Each replacement is added to `replaced`
// where it is given.
std::wstring expand_line(std::wstring s, const placeholder_table& table, const std::wstring& controller_id,
                         std::vector<replaced_placeholder>* replaced = nullptr)
{
    std::size_t open = s.find(L'{');
    while (open != std::wstring::npos) {
        const std::size_t close = s.find(L'}', open);
        const std::size_t next = s.find(L'{', open + 1);
        // A brace opened again before the next closing one makes the first plain text: in
        // "{a{op.id}" the scan moves from index 0 to 2 and replaces "{op.id}". With no closing
        // brace left, the scan runs out without changing anything more.
        if (close == std::wstring::npos || (next != std::wstring::npos && next < close)) {
            open = next;
            continue;
        }
        const std::size_t old_length = close - open + 1;
        const std::wstring placeholder = s.substr(open, old_length);
        const std::wstring token = replacement_of(placeholder, table, controller_id);
        // An unknown placeholder is left as the user's own text and is not reported as a
        // replacement.
        if (replaced && token != placeholder)
            replaced->push_back({open, placeholder, token});
        s = s.substr(0, open) + token + s.substr(close + 1);
        if (next == std::wstring::npos)
            break;
        // The next brace was found in the old text, so its index is moved by the change in length.
        // In "N{op.id} {tool.number}" with id 125 the next brace is at 9, the placeholder has 7
        // characters and the value 3, so the scan goes on at 5. This also skips any brace inside
        // the value.
        open = next + token.size() - old_length;
    }
    return s;
}

// The output's lines as they are written: each of the user's own line breaks starts a line.
std::vector<std::wstring> output_lines(const custom_log& output)
{
    std::vector<std::wstring> lines;
    for (const std::wstring& line : output.output_lines) {
        // Splitting happens before expansion, so line breaks are looked for in the user's text
        // alone. A line without "\r\n" is taken over unchanged, an empty one included.
        if (line.find(L"\r\n") == std::wstring::npos) {
            lines.push_back(line);
            continue;
        }
        for (const std::wstring& piece : split_at_line_breaks(line))
            lines.push_back(piece);
    }
    return lines;
}

void write_output_line(const custom_log& output, const std::wstring& text, probe_nci_writer& writer)
{
    // The sequence number has to be written before the text to stand at the start of the same
    // line.
    if (output.use_sequence_number)
        writer.write_sequence_number();
    writer.write_string(text, false);
    writer.end_line();
}

}  // namespace

bool names_custom_log(const probe_cycle& cycle, const custom_log& output)
{
    // Matches by id, so all outputs that share an id are named together.
    return std::find(cycle.custom_log_ids.begin(), cycle.custom_log_ids.end(), output.id) !=
           cycle.custom_log_ids.end();
}

void expand_output_placeholders(const custom_log& output, const probe_cycle& cycle, probe_nci_writer& writer)
{
    writer.write_record(9600, output.id);
    const auto controller = cycle.cnc_definition();
    // A cycle without a controller is treated as having no parenthesis comments, so its values are
    // only kept to a single line.
    const placeholder_table table = build_table(cycle, writer, controller && controller->parenthesis_comments);
    const ProbingApplication* app = probing_app();
    // The whole table is recorded, not just the placeholders the output uses, in the sorted order
    // of the map. Each 9601 is followed directly by its 9602, which makes them a pair. Without an
    // application the mode counts as not mill-turn.
    if (!(app && app->mill_turn) && writer.record_mode) {
        for (const auto& [placeholder, replacement] : table) {
            writer.write_record(9601, placeholder);
            writer.write_record(9602, replacement);
        }
    }
    const std::wstring controller_id = controller ? controller->id : std::wstring();
    // The user's own line breaks are lines; a value's never are.
    for (const std::wstring& line : output_lines(output))
        write_output_line(output, expand_line(line, table, controller_id), writer);
    if (writer.record_mode)
        writer.write_record(9699, output.id);
}

// Repeats the expansion without writing and stops at the first value that does not fit. Each value
// is first judged by the text in front of it, then the finished line is judged as a whole.
std::wstring placeholder_refusal(const custom_log& output, const probe_cycle& cycle, const probe_nci_writer& writer)
{
    const auto controller = cycle.cnc_definition();
    const bool parenthesis_comments = controller && controller->parenthesis_comments;
    const placeholder_table table = build_table(cycle, writer, parenthesis_comments);
    const std::wstring controller_id = controller ? controller->id : std::wstring();
    // Quotes the value in its JSON form, so marks that are hard to see in plain text show up in
    // the message.
    const auto refused = [&](const replaced_placeholder& r, const std::wstring& why) {
        return utility::format(L"the value %s of the placeholder %s of its custom output '%s' %s",
                               held_json_text(Json::Value(utility::to_utf8(r.value))), r.placeholder, output.id, why);
    };
    for (const std::wstring& line : output_lines(output)) {
        std::vector<replaced_placeholder> replaced;
        const std::wstring expanded = expand_line(line, table, controller_id, &replaced);
        for (const replaced_placeholder& r : replaced) {
            // Taken from the expanded line, so earlier replacements count: a quote opened by one
            // of them is seen when the next value is judged.
            const std::wstring before = expanded.substr(0, r.at);
            // In a line comment the value is comment text to the end of the line, and having no
            // line breaks it cannot leave it.
            if (ends_in_line_comment(controller.get(), before))
                continue;
            const word_place place = open_place_at_end(utility::to_utf8(before), has_parenthesis_comments(controller.get()));
            // Outside quotes and arguments the value has to be a single word. An empty value adds
            // nothing to the block and passes.
            if (place.in == word_place::inside::nothing && !r.value.empty() && !is_bare_word(controller.get(), r.value))
                return refused(r, L"would split its NC block: written bare it takes one word without " +
                                      bare_word_marks_text(controller.get()));
            // Inside an enclosure the rules depend on its kind, which is why the place is handed
            // on with the value.
            if (const std::wstring why = enclosed_text_refusal(controller.get(), place, r.value); !why.empty())
                return refused(r, why);
        }
        // Whatever the rules let through, the finished line reads as its twin of plain words.
        std::vector<outside_text> texts;
        // Every replacement is listed, also those in line comments, so that an index into texts is
        // the same index into replaced. The refusal below relies on this to name the right
        // placeholder.
        for (const replaced_placeholder& r : replaced)
            texts.push_back({r.at, r.value.size()});
        if (const auto changed = changed_block_of(controller.get(), expanded, texts))
            return refused(replaced[changed->text], changed_block_text(changed->mark));
    }
    return {};
}

std::vector<std::pair<std::shared_ptr<measurement_result>, std::wstring>> mapped_results(const ProbingApplication& app,
                                                                                          const probe_cycle& cycle)
{
    std::vector<std::pair<std::shared_ptr<measurement_result>, std::wstring>> named;
    // The outer loop follows the settings and not the cycle's own list of ids, so the first output
    // in the settings gets the credit. If outputs A and B both map the same result, it appears
    // once, with A.
    for (const custom_log& output : app.settings.custom_logs) {
        if (!names_custom_log(cycle, output))
            continue;
        // Duplicates are recognised by object and not by key: two results with equal keys are both
        // taken, each one once. A key without a result in this cycle adds nothing.
        for (const std::wstring& key : output.mapped_result_keys())
            for (const auto& result : cycle.measurement_results)
                if (result->key == key &&
                    std::none_of(named.begin(), named.end(), [&](const auto& n) { return n.first == result; }))
                    named.emplace_back(result, output.id);
    }
    return named;
}

bool keeps_mapped_variable(const ProbingApplication& app, const measurement_result& result)
{
    // Compares addresses, so the pool must hold this very object; another result with the same
    // contents does not count.
    const bool held = std::any_of(app.variables.results.begin(), app.variables.results.end(),
                                  [&](const auto& pooled) { return pooled.get() == &result; });
    // Being in the pool is not enough: the result also needs a text, and it must be either
    // selected or registered.
    return held && result.has_text_value() && (result.is_selected() || result.registered);
}

std::wstring mapped_prefix_refusal(const ProbingApplication& app, const probe_cycle& cycle)
{
    const auto control = cycle.cnc_definition();
    // Only a control whose prefix is refused can cause trouble here. With a usable prefix, or
    // without a control, there is nothing to check.
    if (!control || variable_prefix_refusal(*control).empty())
        return L"";
    // Results that keep the variable they hold do not need the prefix; the first one that does
    // need it decides the message.
    for (const auto& [result, output_id] : mapped_results(app, cycle))
        if (!keeps_mapped_variable(app, *result))
            return utility::format(L"the result '%s' its custom output '%s' names takes its variable from its "
                                   L"control, and %s",
                                   result->key, output_id, variable_prefix_refusal(*control));
    return L"";
}

std::wstring custom_outputs_refusal(const ProbingApplication& app, const probe_cycle& cycle,
                                    const probe_nci_writer& writer)
{
    // The surface probing output is checked even if the cycle does not name it among its custom
    // outputs, and it comes first.
    if (cycle.app_type == 1)
        if (std::wstring why = placeholder_refusal(app.settings.surface_probing, cycle, writer); !why.empty())
            return why;
    // An id in the cycle's list that matches no output in the settings is passed over without a
    // refusal.
    if (!cycle.custom_log_ids.empty())
        for (const custom_log& output : app.settings.custom_logs)
            if (names_custom_log(cycle, output))
                if (std::wstring why = placeholder_refusal(output, cycle, writer); !why.empty())
                    return why;
    return {};
}

std::vector<std::wstring> custom_output_refusals(const operation& operation)
{
    std::vector<std::wstring> refusals;
    const ProbingApplication* app = probing_app();
    // Without the application there are no settings to check against, so the list is empty, just
    // as when nothing is refused.
    if (!app)
        return refusals;
    // The number formats shape numbers alone, which hold no mark: the writer's own serve.
    const probe_nci_writer writer;
    // The second check runs only if the first left the text empty, and its answer is stored in the
    // same variable. The message therefore always holds the check that objected, and a cycle
    // failing both gives one line, not two.
    for (const auto& [cut, cycle] : operation.cycles)
        if (std::wstring why = mapped_prefix_refusal(*app, *cycle); !why.empty() ||
                                                                    !(why = custom_outputs_refusal(*app, *cycle, writer)).empty())
            refusals.push_back(utility::format(translate_format(L"The cycle '%s' (cut %d) writes no NC: %s."),
                                               cycle->display_name(), cut, why));
    return refusals;
}

}  // namespace probing
