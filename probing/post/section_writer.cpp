#include "app/application.h"
#include "utility/files.h"
#include "utility/fresh_file.h"
#include "app/folders.h"
#include "app/settings.h"
#include "utility/text.h"
#include "app/translator.h"
#include "utility/format.h"
#include "probing/post/decimal_text.h"
#include "probing/post/post_text.h"
#include "probing/post/probing_section.h"
#include "probing/post/section_replacement.h"
#include "probing/post/text_lists.h"
#include "probing/post/xml_names.h"
#include "probing/post/xml_text.h"

#include <windows.h>

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writers' boxes leave the host main window enabled.
void show_writer_message(const std::wstring& key)
{
    show_message_box(L"Torvane Probing", probing::translate(key), MB_OK, false);
}

// Removes the first child named exactly `name`.
void remove(pugi::xml_node node, const char* name) { node.remove_child(node.child(name)); }

pugi::xml_node append(pugi::xml_node node, const char* name) { return node.append_child(name); }

pugi::xml_node append(pugi::xml_node node, const char* name, const std::wstring& text)
{
    pugi::xml_node element = node.append_child(name);
    element.append_child(pugi::node_pcdata).set_value(utility::to_utf8(text).c_str());
    return element;
}

const wchar_t* yes_no(bool value) { return value ? L"Yes" : L"No"; }

// One text of `texts` by index, empty for another value.
template <std::size_t N>
std::wstring choice(const wchar_t* const (&texts)[N], std::uint32_t value)
{
    return value < N ? texts[value] : L"";
}

// "Output" holding one "SubString" per line.
void append_output(pugi::xml_node node, const std::vector<std::wstring>& lines)
{
    pugi::xml_node output = append(node, "Output");
    for (const std::wstring& line : lines)
        append(output, "SubString", line);
}

// The deepest section the writers rewrite: as deep as the JSON readers read. Each level adds
// a tab to every line within it, so a deeper section would grow with the square of its depth.
constexpr int section_writer_depth_limit = 1000;

// True when an element of `document` lies more than `limit` levels deep; walked without
// recursion, and stopped at the first such element.
bool section_nested_deeper_than(const pugi::xml_document& document, int limit)
{
    int depth = 1;  // of `node`: 1 for a top-level node
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element && depth > limit)
            return true;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return false;
}

// A text's own line breaks are written as character references, so that every element keeps to
// its line of the section (the section's lines are its text). The stand-ins put in for CR and
// LF while the document is saved occur in none of its texts.
std::string saved_with_line_breaks_escaped(pugi::xml_document& document)
{
    std::vector<pugi::xml_node> texts;
    std::string held;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (node.type() == pugi::node_pcdata) {
            texts.push_back(node);
            held += node.value();
        }
        for (pugi::xml_attribute attribute : node.attributes())
            held += attribute.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node)
            node = node.next_sibling();
    }
    std::string cr = "@cr@", lf = "@lf@";
    for (int n = 0; held.find(cr) != std::string::npos || held.find(lf) != std::string::npos; ++n) {
        cr = "@cr" + std::to_string(n) + "@";
        lf = "@lf" + std::to_string(n) + "@";
    }
    for (pugi::xml_node text : texts) {
        const std::string value = text.value();
        if (value.find_first_of("\r\n") == std::string::npos)
            continue;
        std::string marked;
        for (const char c : value)
            marked += c == '\r' ? cr : c == '\n' ? lf : std::string(1, c);
        text.set_value(marked.c_str());
    }
    std::ostringstream xml;
    document.save(xml, "\t");
    std::string saved = xml.str();
    for (const auto& [mark, reference] : {std::pair{cr, "&#13;"}, std::pair{lf, "&#10;"}})
        for (std::size_t at = saved.find(mark); at != std::string::npos; at = saved.find(mark, at))
            saved.replace(at, mark.size(), reference);
    return saved;
}

// Captures the post's section, edits each probing root, saves it to the temporary file and
// rebuilds the post around it. False, after one box, when the section was not written.
bool rewrite_section(const ProbingAppSettings& settings, const std::function<void(pugi::xml_node&)>& edit)
{
    // A post removed, replaced or grown too large since it was read: the cause, nothing written.
    if (const std::wstring problem = probing::post_file_problem(settings.files.post_path); !problem.empty()) {
        show_message_box(L"Torvane Probing",
                         utility::format(probing::translate_format(L"The post processor file %s cannot be read: %s"),
                                         settings.files.post_path, probing::translate(problem)),
                         MB_OK, false);
        return false;
    }
    const std::string section = utility::to_utf8(probing::read_probing_section_from_file(settings.files));
    if (section.empty()) {
        show_writer_message(L"PostDoesNotSupportProbing");
        return false;
    }
    pugi::xml_document document;
    if (!document.load_buffer(section.data(), section.size()) ||
        section_nested_deeper_than(document, section_writer_depth_limit)) {
        show_writer_message(L"PostSectionNotWritten");
        return false;
    }
    for (pugi::xml_node root : document.children())
        if (root.type() == pugi::node_element && probing::is_probing_root_name(probing::lower_name(root)))
            edit(root);
    // The temporary is made afresh: a link or a FIFO planted under its name refuses the write.
    const std::wstring temporary = settings.files.post_path + L"-temporary";
    const utility::fresh_file made(temporary, saved_with_line_breaks_escaped(document),
                                   L"rewrite_section");
    if (!made.made()) {
        show_writer_message(L"PostSectionNotWritten");
        return false;
    }
    if (!probing::replace_probing_section(settings.files, made, settings.backup_folder())) {
        show_writer_message(L"PostSectionNotWritten");
        return false;
    }
    return true;
}

}  // namespace

bool ProbingAppSettings::write_post_element(pugi::xml_node& element)
{
    const std::pair<const char*, const std::wstring*> texts[] = {
        {"ControlName", &post.control_name},
        {"ControlSubname", &post.control_sub_name},
        {"MachineType", &post.machine_type},
        {"ControlVersion", &post.control_version},
    };
    for (const auto& [name, text] : texts) {
        remove(element, name);
        if (!text->empty())
            append(element, name, *text);
    }
    remove(element, "ControlLanguage");
    if (!post.control_language.empty())
        append(element, "ControlLanguage", probing::language_name(utility::to_lower(post.control_language)));
    // A switch is rewritten only when its set flag is on; otherwise the post's own element
    // (or its absence) stays, so that posting reads the value it read before.
    if (post.has_tool_call_type) {
        for (const char* name : {"ToolNameQs330", "ToolNumberQs330", "ToolcallByName", "ToolcallType", "ToolCallType"})
            remove(element, name);
        append(element, "ToolCallType", choice({L"number", L"name", L"numberasname"}, post.tool_call_type));
    }
    if (post.has_use_plane_relative) {
        remove(element, "UsePlaneRelativ");
        append(element, "UsePlaneRelativ", yes_no(post.use_plane_relative));
    }
    if (post.has_use_label_numbers) {
        remove(element, "UseLabelNumbers");
        append(element, "UseLabelNumbers", yes_no(post.use_label_numbers));
    }
    if (post.has_tooltip_center) {
        remove(element, "TooltipCenter");
        append(element, "TooltipCenter", yes_no(!post.tooltip_center.is_null() && post.tooltip_center.to_int() != 0));
    }
    if (post.has_dprint_on_probe_commands) {
        remove(element, "DprintOnProbeCommands");
        append(element, "DprintOnProbeCommands", yes_no(post.dprint_on_probe_commands));
    }
    if (post.has_pre_position) {
        remove(element, "PrePosition");
        append(element, "PrePosition", choice({L"feed/feed", L"rapid/rapid", L"rapid/feed"}, post.pre_position));
    }
    return true;
}

std::wstring ProbingAppSettings::stored_line_break() const
{
    std::vector<std::pair<const wchar_t*, const std::wstring*>> texts = {
        {L"Control Name", &post.control_name},
        {L"Control Subname", &post.control_sub_name},
        {L"Machine Type", &post.machine_type},
        {L"Control Version", &post.control_version},
    };
    for (const auto& [name, work_offset] : axis_combinations)
        texts.emplace_back(L"Axis Combination name", &name);
    for (const auto& [name, work_offset] : unread_axis_combinations) {
        texts.emplace_back(L"Axis Combination name", &name);
        texts.emplace_back(L"Axis Combination work offset", &work_offset);
    }
    for (const auto& [tool, calibration] : unread_tool_calibrations) {
        texts.emplace_back(L"Tool Calibration tool number", &tool);
        texts.emplace_back(L"Tool Calibration calibration", &calibration);
    }
    for (const std::wstring& id : custom_extensions)
        texts.emplace_back(L"custom extension", &id);
    for (const auto& [name, text] : texts)
        if (text->find_first_of(L"\r\n") != std::wstring::npos) {
            std::wstring shown;
            for (const wchar_t c : *text)
                shown += c == L'\r' ? L"&#13;" : c == L'\n' ? L"&#10;" : std::wstring(1, c);
            return utility::format(
                probing::translate_format(L"The post's %s \"%s\" holds a line break: the probing section is not "
                                          L"written while it does"),
                probing::translate(name), shown);
        }
    return {};
}

bool ProbingAppSettings::write_to_post()
{
    // A stored line break would come back changed: nothing is written over it.
    if (const std::wstring refusal = stored_line_break(); !refusal.empty()) {
        show_message_box(L"Torvane Probing", refusal, MB_OK, false);
        return false;
    }
    bool rewritten = false;
    const auto edit = [&](pugi::xml_node& root) {
        if (pugi::xml_attribute attribute = root.attribute("version"))
            version = probing::section_version(attribute.value());
        for (pugi::xml_node settings : root.children()) {
            if (settings.type() != pugi::node_element || probing::lower_name(settings) != "settings")
                continue;
            for (pugi::xml_node element : settings.children()) {
                if (element.type() == pugi::node_element && probing::lower_name(element) == "post") {
                    write_post_element(element);
                    rewritten = true;
                }
            }
            if (post.has_simulation) {
                remove(settings, "Simulation");
                append(append(settings, "Simulation"), "MP6140", probing::mp6140_text(simulation_value));
            }
            remove(settings, "ProbeOn");
            if (has_probe_on)
                append_output(append(settings, "ProbeOn"), probe_on);
            remove(settings, "ProbeOff");
            if (has_probe_off)
                append_output(append(settings, "ProbeOff"), probe_off);
            // An entry whose number is not wholly one goes back as its texts stand.
            remove(settings, "ToolCalibration");
            if (!tool_calibrations.empty() || !unread_tool_calibrations.empty()) {
                pugi::xml_node calibrations = append(settings, "ToolCalibration");
                const auto tool = [&](const std::wstring& number, const std::wstring& calibration) {
                    pugi::xml_node entry = append(calibrations, "Tool");
                    append(entry, "ToolNumber", number);
                    append(entry, "Calibration", calibration);
                };
                for (const auto& [number, calibration] : tool_calibrations)
                    tool(std::to_wstring(number), std::to_wstring(calibration));
                for (const auto& [number, calibration] : unread_tool_calibrations)
                    tool(number, calibration);
            }
            remove(settings, "AxisCombination");
            if (!axis_combinations.empty() || !unread_axis_combinations.empty()) {
                pugi::xml_node combinations = append(settings, "AxisCombination");
                const auto combination = [&](const std::wstring& name, const std::wstring& work_offset) {
                    pugi::xml_node entry = append(combinations, "Combination");
                    append(entry, "Name", name);
                    append(entry, "WorkOffset", work_offset);
                };
                for (const auto& [name, work_offset] : axis_combinations)
                    combination(name, std::to_wstring(work_offset));
                for (const auto& [name, work_offset] : unread_axis_combinations)
                    combination(name, work_offset);
            }
            remove(settings, "Custom_Extensions");
            remove(settings, "CustomExtensions");
            if (!custom_extensions.empty()) {
                pugi::xml_node extensions = append(settings, "CustomExtensions");
                for (const std::wstring& id : custom_extensions)
                    append(extensions, "Extension", id);
            }
            remove(settings, "OutputFormat");
            pugi::xml_node output_format = append(settings, "OutputFormat");
            append(output_format, "Integer", formats.integer);
            append(output_format, "Real", formats.real);
            append(output_format, "Coord", formats.coordinate);
            append(output_format, "Angle", formats.angle);
            append(output_format, "Vector", formats.vector);
            remove(settings, "RestartIdRange");
            if (has_restart_id_range) {
                pugi::xml_node range = append(settings, "RestartIdRange");
                append(range, "min", std::to_wstring(restart_id_min));
                append(range, "max", std::to_wstring(restart_id_max));
            }
            // Every range goes back, so every range of that spelling is replaced.
            while (settings.remove_child("VariableRange")) {
            }
            if (has_variable_range) {
                const auto range = [&](const std::wstring& min, const std::wstring& max) {
                    pugi::xml_node entry = append(settings, "VariableRange");
                    append(entry, "min", min);
                    append(entry, "max", max);
                };
                for (const variable_range& ranges : variable_ranges)
                    range(std::to_wstring(ranges.min), std::to_wstring(ranges.max));
                for (const auto& [min, max] : unread_variable_ranges)
                    range(min, max);
            }
            remove(settings, "UseDeviationDataFormat");
            append(settings, "UseDeviationDataFormat", yes_no(use_deviation_data_format));
        }
    };
    return rewrite_section(*this, edit) && rewritten;
}

bool ProbingAppSettings::write_custom_logs_to_post()
{
    static const std::vector<probing::custom_log> none;
    const ProbingApplication* app = probing_app();
    const std::vector<probing::custom_log>& logs = app ? app->custom_logs : none;
    const auto edit = [&](pugi::xml_node& root) {
        remove(root, "Custom_Log");
        pugi::xml_node custom_log = append(root, "Custom_Log");
        for (const probing::custom_log& log : logs) {
            pugi::xml_node element = append(custom_log, "Log");
            std::vector<std::wstring> categories;
            for (const std::wstring& key : log.categories)
                if (std::wstring name = probing::category_xml_name(key); !name.empty())
                    categories.push_back(name);
            std::vector<std::wstring> strategies;
            for (const std::wstring& key : log.strategies)
                if (std::wstring name = probing::strategy_xml_name(key); !name.empty())
                    strategies.push_back(name);
            element.append_attribute("id") = utility::to_utf8(log.id).c_str();
            element.append_attribute("use_sequence_number") = log.use_sequence_number ? "yes" : "no";
            categories.insert(categories.end(), log.unread_categories.begin(), log.unread_categories.end());
            strategies.insert(strategies.end(), log.unread_strategies.begin(), log.unread_strategies.end());
            element.append_attribute("category") = utility::to_utf8(utility::join(categories, L",")).c_str();
            element.append_attribute("toolpathstrategy") =
                utility::to_utf8(utility::join(strategies, L",")).c_str();
            if (!log.name.empty() && log.name != log.id)
                element.append_attribute("name") = utility::to_utf8(log.name).c_str();
            if (!log.cycle_ids.empty())
                element.append_attribute("cycle_id") = utility::to_utf8(utility::join(log.cycle_ids, L",")).c_str();
            for (const auto& [name, value] : log.unread_attributes)
                element.append_attribute(utility::to_utf8(name).c_str()) = utility::to_utf8(value).c_str();
            for (const std::string& child : log.unread_children)
                element.append_buffer(child.data(), child.size());
            for (const std::wstring& line : log.output_lines)
                append_output(element, probing::split_at_line_breaks(line));
        }
        for (const unread_custom_log& unread : unread_custom_logs)
            custom_log.append_buffer(unread.xml.data(), unread.xml.size());
    };
    return rewrite_section(*this, edit);
}

std::wstring ProbingAppSettings::backup_folder() const
{
    const std::wstring shared = probing::shared_directory();
    if (shared.empty())
        return {};
    const std::wstring folder = probing::join_path(shared, {L"backups", files.post_name, L"2026"});
    std::error_code error;
    std::filesystem::create_directories(utility::file_system_path(folder), error);
    return folder;
}
