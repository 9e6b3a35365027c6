#include "app/application.h"
#include "utility/files.h"
#include "utility/debug_log.h"
#include "utility/fresh_file.h"
#include "app/folders.h"
#include "app/message_box.h"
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

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Writers' boxes leave the host main window enabled.
// The box of `key`, and `note` after it.
void show_writer_message(const std::wstring& key, const std::wstring& note = {})
{
    show_message_box(L"Torvane Probing", probing::translate(key) + note, MB_OK, false);
}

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
// its line of the section (the section's lines are its text); so is every blank of a text of
// blanks only, which the reader would otherwise take for no text at all. The stand-ins put in
// for them while the document is saved occur in none of its texts.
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
    struct escaped {
        char c;
        const char* name;
        const char* reference;
        std::string mark;
    };
    std::array<escaped, 4> escapes = {{{'\r', "cr", "&#13;", {}},
                                       {'\n', "lf", "&#10;", {}},
                                       {' ', "sp", "&#32;", {}},
                                       {'\t', "tab", "&#9;", {}}}};
    for (int n = -1;; ++n) {
        const std::string suffix = n < 0 ? "@" : std::to_string(n) + "@";
        for (escaped& e : escapes)
            e.mark = "@" + std::string(e.name) + suffix;
        if (std::none_of(escapes.begin(), escapes.end(),
                         [&](const escaped& e) { return held.find(e.mark) != std::string::npos; }))
            break;
    }
    for (pugi::xml_node text : texts) {
        const std::string value = text.value();
        const bool blanks_only = value.find_first_not_of(" \t\r\n") == std::string::npos;
        if (!blanks_only && value.find_first_of("\r\n") == std::string::npos)
            continue;
        std::string marked;
        for (const char c : value) {
            const auto e = std::find_if(escapes.begin(), escapes.end(), [c](const escaped& x) { return x.c == c; });
            const bool marks = e != escapes.end() && (blanks_only || c == '\r' || c == '\n');
            marked += marks ? e->mark : std::string(1, c);
        }
        text.set_value(marked.c_str());
    }
    std::ostringstream xml;
    document.save(xml, "\t");
    std::string saved = xml.str();
    for (const escaped& e : escapes)
        for (std::size_t at = saved.find(e.mark); at != std::string::npos; at = saved.find(e.mark, at))
            saved.replace(at, e.mark.size(), e.reference);
    return saved;
}

// The post's section parsed into `document`, and read into `stored` as the reader reads it
// now; false, after one box, when the post or its section cannot be read or parsed.
bool read_section(const ProbingAppSettings& settings, pugi::xml_document& document, ProbingAppSettings& stored)
{
    const auto unreadable = [&](const std::wstring& problem) {
        show_message_box(L"Torvane Probing",
                         utility::format(probing::translate_format(L"The post processor file %s cannot be read: %s"),
                                         settings.files.post_path, problem),
                         MB_OK, false);
        return false;
    };
    // A post removed, replaced or grown too large since it was read: the cause, nothing written.
    if (const std::wstring problem = probing::post_file_problem(settings.files.post_path); !problem.empty())
        return unreadable(probing::translate(problem));
    const std::string section = utility::to_utf8(probing::read_probing_section_from_file(settings.files));
    if (const std::wstring problem = probing::section_control_problem(section); !problem.empty())
        return unreadable(problem);
    if (section.empty()) {
        show_writer_message(L"PostDoesNotSupportProbing");
        return false;
    }
    if (!document.load_buffer(section.data(), section.size()) ||
        section_nested_deeper_than(document, section_writer_depth_limit)) {
        show_writer_message(L"PostSectionNotWritten");
        return false;
    }
    stored.files = settings.files;
    stored.read_xml(section);
    return true;
}

// The probing roots of the document, in document order.
std::vector<pugi::xml_node> probing_roots(pugi::xml_document& document)
{
    std::vector<pugi::xml_node> roots;
    for (pugi::xml_node root : document.children())
        if (root.type() == pugi::node_element && probing::is_probing_root_name(probing::lower_name(root)))
            roots.push_back(root);
    return roots;
}

// Saves the document to the temporary file and rebuilds the post around it; false, after one
// box, when the post was not written.
bool save_section(const ProbingAppSettings& settings, pugi::xml_document& document)
{
    // A section the reader would refuse is not written: the post stays as it is.
    const std::string section = saved_with_line_breaks_escaped(document);
    if (const std::wstring problem = probing::section_control_problem(section); !problem.empty()) {
        utility::write_log(
            utility::format(L"rewrite_section - Cannot write '%s': %s\n", settings.files.post_path, problem));
        show_writer_message(L"PostSectionNotWritten");
        return false;
    }
    // The temporary is made afresh: a link or a FIFO planted under its name refuses the write.
    const std::wstring temporary = settings.files.post_path + L"-temporary";
    const utility::fresh_file made(temporary, section, L"rewrite_section");
    if (!made.made()) {
        show_writer_message(L"PostSectionNotWritten");
        return false;
    }
    const std::wstring backups = settings.backup_folder();
    if (!probing::replace_probing_section(settings.files, made, backups)) {
        // The post, or a backup of it, that the write left cut.
        std::wstring note = probing::cut_file_note(settings.files.post_path);
        std::error_code error;
        if (!backups.empty())
            for (const auto& entry : std::filesystem::directory_iterator(utility::file_system_path(backups), error))
                note += probing::cut_file_note(utility::path_text(entry.path()));
        show_writer_message(L"PostSectionNotWritten", note);
        return false;
    }
    return true;
}

// Removes every child element the reader reads as one of `names` (lower-cased names): each
// spelling of it, and each of its duplicates.
void remove_read_as(pugi::xml_node node, std::initializer_list<const char*> names)
{
    for (pugi::xml_node child = node.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_element &&
            std::any_of(names.begin(), names.end(), [&](const char* name) { return probing::lower_name(child) == name; }))
            node.remove_child(child);
        child = next;
    }
}

// The element read as `names` replaced by the one `write` appends, when the record's value
// differs from the post's (`differs`); true when it was replaced.
template <class Write>
bool replace_when(bool differs, pugi::xml_node node, std::initializer_list<const char*> names, Write write)
{
    if (!differs)
        return false;
    remove_read_as(node, names);
    write();
    return true;
}

// The entries of a map of numbers or names to numbers as texts, then the entries whose numbers
// are no numbers as their texts stand.
template <class Map>
std::vector<std::pair<std::wstring, std::wstring>> pair_texts(const Map& read,
                                                              const std::vector<std::pair<std::wstring, std::wstring>>& unread)
{
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    for (const auto& [key, number] : read) {
        if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::wstring>)
            texts.emplace_back(key, std::to_wstring(number));
        else
            texts.emplace_back(std::to_wstring(key), std::to_wstring(number));
    }
    texts.insert(texts.end(), unread.begin(), unread.end());
    return texts;
}

// The element names of a list of pairs: the list, an entry, the entry's two children.
struct pair_names {
    const char* list;
    const char* entry;
    const char* first;
    const char* second;
};

// The list holding one entry per pair; nothing for no pair.
void append_pairs(pugi::xml_node node, const pair_names& names, const std::vector<std::pair<std::wstring, std::wstring>>& pairs)
{
    if (pairs.empty())
        return;
    pugi::xml_node list = append(node, names.list);
    for (const auto& [first, second] : pairs) {
        pugi::xml_node entry = append(list, names.entry);
        append(entry, names.first, first);
        append(entry, names.second, second);
    }
}

// A custom output element, whatever its spelling.
bool is_custom_output_element(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element)
        return false;
    const std::string name = probing::lower_name(node);
    return name == "customlog" || name == "custom_log";
}

void append_log(pugi::xml_node custom_log, const probing::custom_log& log)
{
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
    element.append_attribute("toolpathstrategy") = utility::to_utf8(utility::join(strategies, L",")).c_str();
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

}  // namespace

bool ProbingAppSettings::write_post_element(pugi::xml_node& element, const ProbingAppSettings& stored)
{
    bool changed = false;
    const std::tuple<const char*, const char*, const std::wstring*, const std::wstring*> texts[] = {
        {"ControlName", "controlname", &post.control_name, &stored.post.control_name},
        {"ControlSubname", "controlsubname", &post.control_sub_name, &stored.post.control_sub_name},
        {"MachineType", "machinetype", &post.machine_type, &stored.post.machine_type},
        {"ControlVersion", "controlversion", &post.control_version, &stored.post.control_version},
    };
    for (const auto& [name, read_as, text, held] : texts)
        changed |= replace_when(*text != *held, element, {read_as}, [&, name = name, text = text] {
            if (!text->empty())
                append(element, name, *text);
        });
    // A code without a name in the table is written as it stands.
    changed |= replace_when(post.control_language != stored.post.control_language, element, {"controllanguage"}, [&] {
        if (post.control_language.empty())
            return;
        const std::wstring name = probing::language_name(utility::to_lower(post.control_language));
        append(element, "ControlLanguage", name.empty() ? post.control_language : name);
    });
    // A switch is rewritten only when its set flag is on and its value is not the post's;
    // otherwise the post's own element (or its absence) stays, so that posting reads the
    // value it read before.
    changed |= replace_when(post.has_tool_call_type && post.tool_call_type != stored.post.tool_call_type, element,
                            {"toolcalltype", "toolnameqs330", "toolnumberqs330", "toolcallbyname"}, [&] {
                                append(element, "ToolCallType",
                                       choice({L"number", L"name", L"numberasname"}, post.tool_call_type));
                            });
    const std::tuple<bool, bool, bool, const char*, const char*> switches[] = {
        {post.has_use_plane_relative, post.use_plane_relative, stored.post.use_plane_relative, "UsePlaneRelativ",
         "useplanerelativ"},
        {post.has_use_label_numbers, post.use_label_numbers, stored.post.use_label_numbers, "UseLabelNumbers",
         "uselabelnumbers"},
        {post.has_dprint_on_probe_commands, post.dprint_on_probe_commands, stored.post.dprint_on_probe_commands,
         "DprintOnProbeCommands", "dprintonprobecommands"},
    };
    for (const auto& [set, value, held, name, read_as] : switches)
        changed |= replace_when(set && value != held, element, {read_as},
                                [&, name = name, value = value] { append(element, name, yes_no(value)); });
    changed |= replace_when(post.has_tooltip_center && !(post.tooltip_center == stored.post.tooltip_center), element,
                            {"tooltipcenter"}, [&] {
                                append(element, "TooltipCenter",
                                       yes_no(!post.tooltip_center.is_null() && post.tooltip_center.to_int() != 0));
                            });
    changed |= replace_when(post.has_pre_position && post.pre_position != stored.post.pre_position, element,
                            {"preposition"}, [&] {
                                append(element, "PrePosition",
                                       choice({L"feed/feed", L"rapid/rapid", L"rapid/feed"}, post.pre_position));
                            });
    return changed;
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
    pugi::xml_document document;
    ProbingAppSettings stored;
    if (!read_section(*this, document, stored))
        return false;
    bool rewritten = false, changed = false;
    for (pugi::xml_node root : probing_roots(document)) {
        if (pugi::xml_attribute attribute = root.attribute("version"))
            version = probing::section_version(attribute.value());
        for (pugi::xml_node settings : root.children()) {
            if (settings.type() != pugi::node_element || probing::lower_name(settings) != "settings")
                continue;
            for (pugi::xml_node element : settings.children()) {
                if (element.type() == pugi::node_element && probing::lower_name(element) == "post") {
                    changed |= write_post_element(element, stored);
                    rewritten = true;
                }
            }
            changed |= replace_when(post.has_simulation && (simulation_value != stored.simulation_value ||
                                                             unread_simulation != stored.unread_simulation),
                                    settings, {"simulation"}, [&] {
                                        append(append(settings, "Simulation"), "MP6140",
                                               probing::mp6140_text(simulation_value));
                                    });
            changed |= replace_when(has_probe_on != stored.has_probe_on || probe_on != stored.probe_on, settings,
                                    {"probeon", "probe_on"}, [&] {
                                        if (has_probe_on)
                                            append_output(append(settings, "ProbeOn"), probe_on);
                                    });
            changed |= replace_when(has_probe_off != stored.has_probe_off || probe_off != stored.probe_off, settings,
                                    {"probeoff", "probe_off"}, [&] {
                                        if (has_probe_off)
                                            append_output(append(settings, "ProbeOff"), probe_off);
                                    });
            // An entry whose number is not wholly one goes back as its texts stand.
            changed |= replace_when(tool_calibrations != stored.tool_calibrations ||
                                        unread_tool_calibrations != stored.unread_tool_calibrations,
                                    settings, {"toolcalibration"}, [&] {
                                        append_pairs(settings, {"ToolCalibration", "Tool", "ToolNumber", "Calibration"},
                                                     pair_texts(tool_calibrations, unread_tool_calibrations));
                                    });
            changed |= replace_when(axis_combinations != stored.axis_combinations ||
                                        unread_axis_combinations != stored.unread_axis_combinations,
                                    settings, {"axiscombination"}, [&] {
                                        append_pairs(settings, {"AxisCombination", "Combination", "Name", "WorkOffset"},
                                                     pair_texts(axis_combinations, unread_axis_combinations));
                                    });
            changed |= replace_when(custom_extensions != stored.custom_extensions, settings,
                                    {"customextensions", "custom_extensions"}, [&] {
                                        if (custom_extensions.empty())
                                            return;
                                        pugi::xml_node extensions = append(settings, "CustomExtensions");
                                        for (const std::wstring& id : custom_extensions)
                                            append(extensions, "Extension", id);
                                    });
            changed |= replace_when(!(formats == stored.formats), settings, {"outputformat"}, [&] {
                pugi::xml_node output_format = append(settings, "OutputFormat");
                append(output_format, "Integer", formats.integer);
                append(output_format, "Real", formats.real);
                append(output_format, "Coord", formats.coordinate);
                append(output_format, "Angle", formats.angle);
                append(output_format, "Vector", formats.vector);
            });
            changed |= replace_when(has_restart_id_range != stored.has_restart_id_range ||
                                        restart_id_min != stored.restart_id_min ||
                                        restart_id_max != stored.restart_id_max,
                                    settings, {"restartidrange"}, [&] {
                                        if (!has_restart_id_range)
                                            return;
                                        pugi::xml_node range = append(settings, "RestartIdRange");
                                        append(range, "min", std::to_wstring(restart_id_min));
                                        append(range, "max", std::to_wstring(restart_id_max));
                                    });
            // Every range goes back: each range element of any spelling is replaced.
            changed |= replace_when(has_variable_range != stored.has_variable_range ||
                                        variable_ranges != stored.variable_ranges ||
                                        unread_variable_ranges != stored.unread_variable_ranges,
                                    settings, {"variablerange"}, [&] {
                                        if (!has_variable_range)
                                            return;
                                        const auto range = [&](const std::wstring& min, const std::wstring& max) {
                                            pugi::xml_node entry = append(settings, "VariableRange");
                                            append(entry, "min", min);
                                            append(entry, "max", max);
                                        };
                                        for (const variable_range& ranges : variable_ranges)
                                            range(std::to_wstring(ranges.min), std::to_wstring(ranges.max));
                                        for (const auto& [min, max] : unread_variable_ranges)
                                            range(min, max);
                                    });
            changed |= replace_when(use_deviation_data_format != stored.use_deviation_data_format, settings,
                                    {"usedeviationdataformat"}, [&] {
                                        append(settings, "UseDeviationDataFormat", yes_no(use_deviation_data_format));
                                    });
        }
    }
    // Nothing differs from the post: it stays byte for byte.
    if (!changed)
        return rewritten;
    // A stored line break would come back changed: nothing is written over it.
    if (const std::wstring refusal = stored_line_break(); !refusal.empty()) {
        show_message_box(L"Torvane Probing", refusal, MB_OK, false);
        return false;
    }
    return save_section(*this, document) && rewritten;
}

bool ProbingAppSettings::write_custom_logs_to_post()
{
    static const std::vector<probing::custom_log> none;
    const ProbingApplication* app = probing_app();
    const std::vector<probing::custom_log>& logs = app ? app->custom_logs : none;
    pugi::xml_document document;
    ProbingAppSettings stored;
    if (!read_section(*this, document, stored))
        return false;
    // The outputs as the post holds them: nothing is written.
    if (logs == stored.custom_logs)
        return true;
    const std::vector<pugi::xml_node> roots = probing_roots(document);
    if (roots.empty())
        return save_section(*this, document);
    // The first custom output element the reader reads keeps its spelling and its place and
    // takes every output; the others go.
    pugi::xml_node custom_log;
    for (pugi::xml_node root : roots)
        for (pugi::xml_node child = root.first_child(); child;) {
            const pugi::xml_node next = child.next_sibling();
            if (is_custom_output_element(child) && custom_log)
                root.remove_child(child);
            else if (is_custom_output_element(child))
                custom_log = child;
            child = next;
        }
    if (custom_log)
        while (custom_log.first_child())
            custom_log.remove_child(custom_log.first_child());
    else
        custom_log = append(roots.front(), "Custom_Log");
    // An output the editor left as the post holds it goes back as it stands (the post's ids
    // are distinct: the reader takes the first of each).
    std::unordered_map<std::wstring, std::size_t> held;
    for (std::size_t i = 0; i < stored.custom_logs.size(); ++i)
        held.emplace(stored.custom_logs[i].id, i);
    std::unordered_set<std::wstring> ids;
    for (const probing::custom_log& log : logs) {
        ids.insert(log.id);
        const auto found = held.find(log.id);
        if (found == held.end() || !(stored.custom_logs[found->second] == log)) {
            append_log(custom_log, log);
            continue;
        }
        const std::string& xml = stored.custom_log_xml[found->second];
        custom_log.append_buffer(xml.data(), xml.size());
    }
    // A second output stays hidden behind the first of its id; with that gone, it goes too, so
    // that no cycle posts lines the editor never showed.
    for (const unread_custom_log& unread : stored.unread_custom_logs)
        if (unread.id.empty() || ids.count(unread.id) != 0)
            custom_log.append_buffer(unread.xml.data(), unread.xml.size());
    return save_section(*this, document);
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
