/*
 * Turns the XML of the probing section into the fields of ProbingAppSettings. read_xml walks the
 * root elements and hands each known child to its reader; read_settings does the same one level
 * down and leaves the post elements until its other children are done. Element names are matched
 * in lower case and unknown ones are passed over. Many values that cannot be used are kept as text
 * or XML in unread_ members beside the usable ones, so the record still holds what was written.
 * The member files has to be filled before read_xml, since post elements are chosen by it.
 */
#include "app/settings.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/text.h"
#include "app/translator.h"
#include "probing/output/label_pool.h"
#include "probing/post/decimal_text.h"
#include "probing/post/xml_names.h"
#include "probing/post/xml_text.h"

#include <windows.h>

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace {

using probing::element_text;
using probing::is_yes;
using probing::lower_name;

// pugixml lists text nodes among a node's children too, so the loops filter with this before they
// compare names.
bool is_element(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// The number when the element's text is wholly one; the target keeps its value otherwise.
template <class Number>
bool read_whole_number(const pugi::xml_node& node, Number& target)
{
    return probing::read_whole_decimal(utility::to_utf8(element_text(node)), target);
}

// One line naming an element whose number is kept as its text stands.
void trace_unread(const wchar_t* method, const std::wstring& what)
{
    utility::write_log(L"ProbingAppSettings::" + std::wstring(method) + L"() - " + what +
                       L" is no number; kept as it stands, refused when posting\n");
}

// The mapped pieces of a comma-separated list; a piece not in the table goes to `unread` as it
// stands.
template <class Map>
std::vector<std::wstring> mapped_list(const std::wstring& text, Map map, std::vector<std::wstring>& unread)
{
    // Order and duplicates of the list are kept. With category_key, "WorkpieceDatum,Foo" gives the
    // key "datum" and puts "Foo" into `unread`.
    std::vector<std::wstring> keys;
    for (const std::wstring& piece : utility::split_commas(text)) {
        // An empty key is the map's sign for an unknown name, so no table may use an empty key for
        // a real entry.
        if (std::wstring key = map(piece); !key.empty())
            keys.push_back(std::move(key));
        else
            unread.push_back(piece);
    }
    return keys;
}

// The element as it stands in the section, for writing back.
std::string stored_xml(const pugi::xml_node& element)
{
    // format_raw adds no indentation or line breaks, so the stored string holds the element alone,
    // whatever its depth in the section.
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// Whether each machine attribute the post element has names this machine group.
bool matches_machine(const pugi::xml_node& post, const PostFileInfo& files)
{
    // An attribute the post lacks is no condition, so a post with none of the three matches every
    // machine group. One with machdef.filename="mill" matches only if the group's definition name
    // is "mill", in upper or lower case.
    const std::pair<const char*, const std::wstring*> checks[] = {
        {"machdef.filename", &files.machine_definition_name},
        {"machdef.description", &files.machine_description},
        {"ctrldef.filename", &files.control_definition_name},
    };
    for (const auto& [name, value] : checks)
        if (post.attribute(name) && !utility::iequals(probing::attribute_text(post, name), *value))
            return false;
    return true;
}

}  // namespace

bool ProbingAppSettings::read_xml(const std::string& text)
{
    // A parse failure returns before the record is touched. False also comes back for readable XML
    // without a settings element, but then the version, the surface probing and the custom logs
    // may already have been taken over.
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return false;
    bool has_settings = false;
    // Each matching root is read into the same record, so a later one overwrites or extends what
    // an earlier one gave, depending on the reader.
    for (pugi::xml_node root : document.children()) {
        if (!is_element(root) || !probing::is_probing_root_name(lower_name(root)))
            continue;
        if (pugi::xml_attribute attribute = root.attribute("version"))
            version = probing::section_version(attribute.value());
        for (pugi::xml_node child : root.children()) {
            if (!is_element(child))
                continue;
            const std::string name = lower_name(child);
            // The call stands left of || so that a second settings element is still read once
            // has_settings is true; the other way round, short-circuiting would skip it.
            if (name == "settings")
                has_settings = read_settings(child) || has_settings;
            else if (name == "surfaceprobing" || name == "surface_probing")
                read_surface_probing(child);
            else if (name == "customlog" || name == "custom_log")
                read_custom_logs(child);
        }
    }
    return has_settings;
}

bool ProbingAppSettings::read_settings(const pugi::xml_node& settings)
{
    // Posts are only collected in the loop and read after it. read_post_element may overrule the
    // restart id range and has to find has_restart_id_range already set, wherever the post stands
    // in the document.
    std::vector<pugi::xml_node> posts;
    for (pugi::xml_node child : settings.children()) {
        if (!is_element(child))
            continue;
        const std::string name = lower_name(child);
        if (name == "post") {
            posts.push_back(child);
        } else if (name == "simulation") {
            read_simulation(child);
        } else if (name == "outputformat") {
            read_output_formats(child);
        } else if (name == "restartidrange") {
            read_restart_id_range(child);
        } else if (name == "variablerange") {
            read_variable_range(child);
        } else if (name == "usedeviationdataformat") {
            use_deviation_data_format = is_yes(element_text(child));
        } else if (name == "probeon" || name == "probe_on") {
            // The flag records that the element was there, even when it has no outputs and so
            // leaves the list empty. Clearing first makes a repeated element replace the earlier
            // lines instead of adding to them.
            has_probe_on = true;
            probe_on.clear();
            read_outputs(child, probe_on, false);
        } else if (name == "probeoff" || name == "probe_off") {
            has_probe_off = true;
            probe_off.clear();
            read_outputs(child, probe_off, false);
        } else if (name == "customextensions" || name == "custom_extensions") {
            custom_extensions.clear();
            read_extensions(child);
        } else if (name == "toolcalibration") {
            read_tool_calibrations(child);
        } else if (name == "axiscombination") {
            read_axis_combinations(child);
        }
    }
    // A single post is taken without asking matches_machine, whatever machine its attributes name.
    if (posts.size() == 1) {
        read_post_element(posts.front());
    } else if (posts.size() > 1) {
        bool chosen = false;
        // All matching posts are read in document order and so lie over each other: one without
        // machine attributes can set the base, and a later one naming this machine overwrites just
        // the fields it holds.
        for (const pugi::xml_node& post : posts) {
            if (matches_machine(post, files)) {
                read_post_element(post);
                chosen = true;
            }
        }
        // When no post names this machine group, the first one serves, so the post fields are not
        // left at their former values.
        if (!chosen)
            read_post_element(posts.front());
    }
    return true;
}

// A field whose element is missing keeps its value, which is what lets several posts be read over
// each other. Several elements set tool_call_type, and the last in document order decides:
// ToolCallType "Number" followed by ToolNumberQS330 "Yes" first gives 0 and ends at 2.
void ProbingAppSettings::read_post_element(const pugi::xml_node& element)
{
    for (pugi::xml_node child : element.children()) {
        if (!is_element(child))
            continue;
        const std::string name = lower_name(child);
        const std::wstring text = element_text(child);
        if (name == "controlname") {
            post.control_name = text;
            // The search runs on a lowered copy and finds the word anywhere in the name, while
            // post.control_name keeps the text in its own case.
            const std::wstring lower = utility::to_lower(text);
            if (lower.find(L"okuma") != std::wstring::npos) {
                // The control's own range replaces the section's, which is then never read.
                if (has_restart_id_range)
                    utility::write_log(L"ProbingAppSettings::read_post_element() - RestartIdRange " +
                                       restart_id_range_text + L" is not used: the control uses 0 to 40000\n");
                // The refusal belongs to the section's range, which the fixed limits now replace;
                // left in place, it would stand beside limits it does not describe.
                // restart_id_range_text is kept as it was.
                restart_id_range_refusal.clear();
                restart_id_min = 0;
                restart_id_max = 40000;
            } else if (lower.find(L"siemens") != std::wstring::npos) {
                // This is a preset for the control: a tool call element further down in the same
                // post changes it again.
                post.tool_call_type = 1;
            }
        } else if (name == "controlsubname") {
            post.control_sub_name = text;
        } else if (name == "machinetype") {
            post.machine_type = text;
        } else if (name == "controlversion") {
            post.control_version = text;
        } else if (name == "controllanguage") {
            // "Deutsch" is lowered to "deutsch" and looked up as "de". A text the table lacks but
            // is_language_code accepts is kept as written; anything else is logged and becomes
            // "en".
            std::wstring code = probing::language_code(utility::to_lower(text));
            if (code.empty() && probing::is_language_code(text))
                code = text;
            if (code.empty()) {
                utility::write_log(L"ProbingAppSettings::read_post_element() - ControlLanguage '" + text +
                                   L"' is no language, English kept\n");
                code = L"en";
            }
            post.control_language = code;
        } else if (name == "macroversion") {
            post.macro_version = text;
        } else if (name == "toolcalltype") {
            // A text other than these three leaves the type as it was, so a preset or an earlier
            // post stays in force.
            const std::wstring lower = utility::to_lower(text);
            if (lower == L"number")
                post.tool_call_type = 0;
            else if (lower == L"name")
                post.tool_call_type = 1;
            else if (lower == L"numberasname")
                post.tool_call_type = 2;
        } else if (name == "toolnameqs330" || name == "toolcallbyname") {
            // Unlike ToolCallType, this element sets a value in either case: any text but yes
            // gives 0, also over a type chosen earlier.
            post.tool_call_type = is_yes(text) ? 1 : 0;
        } else if (name == "toolnumberqs330") {
            post.tool_call_type = is_yes(text) ? 2 : 0;
        } else if (name == "useplanerelativ") {
            post.use_plane_relative = is_yes(text);
        } else if (name == "uselabelnumbers") {
            post.use_label_numbers = is_yes(text);
        } else if (name == "tooltipcenter") {
            post.tooltip_center = is_yes(text) ? 1 : 0;
        } else if (name == "dprintonprobecommands") {
            post.dprint_on_probe_commands = is_yes(text);
        } else if (name == "preposition") {
            // An unknown text changes nothing here either, and the former pre-position stays.
            const std::wstring lower = utility::to_lower(text);
            if (lower == L"feed/feed")
                post.pre_position = 0;
            else if (lower == L"rapid/rapid")
                post.pre_position = 1;
            else if (lower == L"rapid/feed")
                post.pre_position = 2;
        }
    }
}

void ProbingAppSettings::read_simulation(const pugi::xml_node& simulation)
{
    for (pugi::xml_node child : simulation.children()) {
        if (!is_element(child) || lower_name(child) != "mp6140")
            continue;
        // With several MP6140 elements the last one decides whether an unread text remains. After
        // "3" and then "x", simulation_value is 3 and unread_simulation is "x"; in the opposite
        // order the text is dropped again.
        if (read_whole_number(child, simulation_value)) {
            unread_simulation.reset();
        } else {
            unread_simulation = element_text(child);
            trace_unread(L"read_simulation", L"MP6140 \"" + *unread_simulation + L"\"");
        }
    }
}

void ProbingAppSettings::read_output_formats(const pugi::xml_node& element)
{
    // The table points straight into formats. An element that is present but empty stores an empty
    // format, while a missing one leaves the format untouched.
    const std::pair<const char*, std::wstring*> targets[] = {
        {"integer", &formats.integer}, {"real", &formats.real},     {"coord", &formats.coordinate},
        {"angle", &formats.angle},     {"vector", &formats.vector},
    };
    for (pugi::xml_node child : element.children()) {
        if (!is_element(child))
            continue;
        for (const auto& [name, target] : targets)
            if (lower_name(child) == name)
                *target = element_text(child);
    }
}

void ProbingAppSettings::read_restart_id_range(const pugi::xml_node& range)
{
    // Signed 64-bit bounds hold every unsigned 32-bit value as well as negative ones, so nothing
    // wraps before the checks. They start from the limits in force, so a range with only a Max
    // keeps the present minimum.
    std::int64_t bounds[2] = {restart_id_min, restart_id_max};
    std::wstring shown[2] = {std::to_wstring(restart_id_min), std::to_wstring(restart_id_max)};
    const wchar_t* unreadable = nullptr;
    for (pugi::xml_node child : range.children()) {
        if (!is_element(child) || (lower_name(child) != "min" && lower_name(child) != "max"))
            continue;
        // is_max doubles as the index: false picks the minimum in slot 0, true the maximum in slot
        // 1.
        const bool is_max = lower_name(child) == "max";
        const std::string text = utility::to_utf8(element_text(child));
        std::uint32_t number = 0;
        std::int32_t negative = 0;
        const bool whole = probing::is_whole_decimal(text);
        // The unsigned reading comes first and covers values up to 4294967295. The signed one is
        // there for texts such as "-5", so that a negative bound is judged as a number by
        // label_range_problem and not reported as unreadable.
        if (whole && probing::read_decimal(text, number)) {
            bounds[is_max] = number;
        } else if (whole && probing::read_decimal(text, negative)) {
            bounds[is_max] = negative;
        } else {
            // The first unreadable bound gives the reason, and later ones do not replace it. The
            // raw text goes into `shown` in quotes, so Min "10" with Max "abc" is shown as 10 to
            // "abc".
            unreadable = unreadable ? unreadable : is_max ? L"its maximum is no whole number" : L"its minimum is no whole number";
            shown[is_max] = L"\"" + element_text(child) + L"\"";
            continue;
        }
        shown[is_max] = std::to_wstring(bounds[is_max]);
    }
    // Set for an unusable range too, since the section did give one; the refusal text tells
    // whether it can be posted.
    has_restart_id_range = true;
    // A range that gives no sound labels is kept as it stands and refused when it is posted.
    restart_id_range_text = shown[0] + L" to " + shown[1];
    // label_range_problem is asked only when both bounds are numbers, because an unreadable bound
    // still holds the former limit here and would be judged in its place.
    restart_id_range_refusal = unreadable ? unreadable : probing::label_range_problem(bounds[0], bounds[1]);
    if (!restart_id_range_refusal.empty())
        utility::write_log(utility::format(L"ProbingAppSettings::read_restart_id_range() - Range %s cannot be "
                                           L"posted: %s\n",
                                           restart_id_range_text, restart_id_range_refusal));
    // Both limits change together or not at all. A range refused for another reason is stored as
    // well if neither bound is negative, so only restart_id_range_refusal tells it from a good
    // one. The casts lose nothing, as a bound from 0 up came from a 32-bit value.
    if (!unreadable && bounds[0] >= 0 && bounds[1] >= 0) {
        restart_id_min = static_cast<std::uint32_t>(bounds[0]);
        restart_id_max = static_cast<std::uint32_t>(bounds[1]);
    }
}

void ProbingAppSettings::read_variable_range(const pugi::xml_node& range)
{
    // Set before the bounds are looked at, so it is true even when the range ends up among the
    // unread ones.
    has_variable_range = true;
    variable_range added;
    // The texts start from the defaults of variable_range, just as the numbers do. A bound left
    // out therefore counts as read, and a range with only a Min is complete with the default
    // maximum.
    unread_pair texts{std::to_wstring(added.min), std::to_wstring(added.max)};
    bool whole = true;
    for (pugi::xml_node child : range.children()) {
        if (!is_element(child) || (lower_name(child) != "min" && lower_name(child) != "max"))
            continue;
        const bool is_max = lower_name(child) == "max";
        (is_max ? texts.second : texts.first) = element_text(child);
        // `whole` can only go from true to false, so one bad bound sends the pair of texts to the
        // unread ranges even if the other bound is a number.
        whole = read_whole_number(child, is_max ? added.max : added.min) && whole;
    }
    // Ranges add up: each readable VariableRange becomes its own entry, whereas a further
    // RestartIdRange replaces the limits of the one before.
    if (whole) {
        variable_ranges.push_back(added);
        return;
    }
    trace_unread(L"read_variable_range", L"VariableRange \"" + texts.first + L"\" to \"" + texts.second + L"\"");
    // Moved only now, because the trace line above still needs both texts.
    unread_variable_ranges.push_back(std::move(texts));
}

void ProbingAppSettings::read_tool_calibrations(const pugi::xml_node& calibrations)
{
    for (pugi::xml_node tool : calibrations.children()) {
        if (!is_element(tool) || lower_name(tool) != "tool")
            continue;
        // A number left out is no number: the entry is kept with that text empty.
        std::int32_t numbers[2] = {0, 0};
        // Both flags start as false, so a missing child counts like a bad one. ToolNumber "5" with
        // Calibration "12" is stored as tool_calibrations[5] = 12; without the Calibration, the
        // pair "5" and "" goes to the unread entries.
        bool read[2] = {false, false};
        unread_pair texts;
        for (pugi::xml_node child : tool.children()) {
            if (!is_element(child))
                continue;
            const bool is_number = lower_name(child) == "toolnumber";
            if (!is_number && lower_name(child) != "calibration")
                continue;
            (is_number ? texts.first : texts.second) = element_text(child);
            read[is_number ? 0 : 1] = read_whole_number(child, numbers[is_number ? 0 : 1]);
        }
        if (read[0] && read[1]) {
            // A tool number that comes twice keeps the later calibration.
            tool_calibrations[numbers[0]] = numbers[1];
        } else {
            trace_unread(L"read_tool_calibrations", L"Tool \"" + texts.first + L"\" to \"" + texts.second + L"\"");
            unread_tool_calibrations.push_back(std::move(texts));
        }
    }
}

void ProbingAppSettings::read_axis_combinations(const pugi::xml_node& combinations)
{
    for (pugi::xml_node combination : combinations.children()) {
        if (!is_element(combination) || lower_name(combination) != "combination")
            continue;
        std::wstring name;
        // A work offset left out is no number: the entry is kept with its text empty.
        std::int32_t work_offset = 0;
        bool read = false;
        std::wstring text;
        for (pugi::xml_node child : combination.children()) {
            if (!is_element(child))
                continue;
            if (lower_name(child) == "name") {
                name = element_text(child);
            } else if (lower_name(child) == "workoffset") {
                text = element_text(child);
                read = read_whole_number(child, work_offset);
            }
        }
        // The name is the key of the entry, so a combination without one is passed over, whatever
        // its work offset.
        if (name.empty())
            continue;
        if (read) {
            // A later combination of the same name replaces the offset. Unread ones go to a list
            // instead, where equal names stand side by side.
            axis_combinations[name] = work_offset;
        } else {
            trace_unread(L"read_axis_combinations", L"Combination \"" + name + L"\" WorkOffset \"" + text + L"\"");
            unread_axis_combinations.emplace_back(name, text);
        }
    }
}

void ProbingAppSettings::read_outputs(const pugi::xml_node& element, std::vector<std::wstring>& lines, bool joined,
                                      bool empty_lines)
{
    // An output holds either text of its own, which becomes one line, or substring elements. By
    // default pugixml drops text that is only white space, so the indentation around substrings
    // does not make has_text true. If there is real text, the substrings are not looked at.
    for (pugi::xml_node output : element.children()) {
        if (!is_element(output) || lower_name(output) != "output")
            continue;
        if (probing::has_text(output))
            lines.push_back(element_text(output));
        else
            read_substrings(output, lines, joined, empty_lines);
    }
}

void ProbingAppSettings::read_substrings(const pugi::xml_node& output, std::vector<std::wstring>& lines, bool joined,
                                         bool empty_lines)
{
    // Substrings "A" and "B" give two lines when not joined, but the single line "A\r\nB\r\n" when
    // joined; the last piece gets its line break too.
    std::wstring joined_text;
    bool any = false;
    for (pugi::xml_node substring : output.children()) {
        if (!is_element(substring) || lower_name(substring) != "substring")
            continue;
        any = true;
        if (joined)
            joined_text += element_text(substring) + L"\r\n";
        else
            lines.push_back(element_text(substring));
    }
    // `any` tells an output without substrings from one whose substrings are empty. The former
    // gives a line only with empty_lines, which has no effect unless the pieces are joined.
    if (joined && (any || empty_lines))
        lines.push_back(joined_text);
}

void ProbingAppSettings::read_extensions(const pugi::xml_node& extensions)
{
    for (pugi::xml_node extension : extensions.children()) {
        if (!is_element(extension) || lower_name(extension) != "extension")
            continue;
        // An extension takes the same two forms as an output, but its substrings are never joined:
        // each becomes an extension of its own.
        if (probing::has_text(extension))
            custom_extensions.push_back(element_text(extension));
        else
            read_substrings(extension, custom_extensions, false, false);
    }
}

void ProbingAppSettings::read_surface_probing(const pugi::xml_node& surface)
{
    // Cleared once for the whole element, so a repeated surface probing element replaces the
    // earlier lines, while several PrintFormat children of one element add up.
    surface_probing.output_lines.clear();
    for (pugi::xml_node format : surface.children())
        if (is_element(format) && lower_name(format) == "printformat")
            read_outputs(format, surface_probing.output_lines, true);
}

void ProbingAppSettings::read_custom_logs(const pugi::xml_node& logs)
{
    for (pugi::xml_node element : logs.children()) {
        if (!is_element(element))
            continue;
        // pugixml compares attribute names exactly, so an entry with "ID" also counts as one
        // without an id. It is kept whole as XML, together with the reason.
        if (lower_name(element) != "log" || !element.attribute("id")) {
            unread_custom_logs.push_back({stored_xml(element), L"an entry <" + utility::to_wstring(element.name(), CP_UTF8) +
                                                                   L"> without an id"});
            continue;
        }
        probing::custom_log log;
        log.id = probing::attribute_text(element, "id");
        // Only a missing name falls back to the id; a name attribute that is present but empty
        // stays empty.
        log.name = element.attribute("name") ? probing::attribute_text(element, "name") : log.id;
        // Stricter than is_yes: only "yes" in lower case turns this on. Without the attribute the
        // default of custom_log stays.
        if (pugi::xml_attribute sequence = element.attribute("use_sequence_number"))
            log.use_sequence_number = std::string(sequence.value()) == "yes";
        log.cycle_ids = utility::split_commas(probing::attribute_text(element, "cycle_id"));
        log.categories =
            mapped_list(probing::attribute_text(element, "category"), probing::category_key, log.unread_categories);
        // toolpathstrategy is consulted only when strategy is missing. Both stand in the list of
        // known attributes below, so neither lands among the unread ones.
        const char* strategy = element.attribute("strategy") ? "strategy" : "toolpathstrategy";
        log.strategies =
            mapped_list(probing::attribute_text(element, strategy), probing::strategy_key, log.unread_strategies);
        // With joining and empty lines both on, each output element gives exactly one line, even
        // when it has neither text nor substrings.
        read_outputs(element, log.output_lines, true, true);
        static const char* const attributes[] = {"id", "name", "use_sequence_number", "cycle_id",
                                                 "category", "strategy", "toolpathstrategy"};
        // Names are compared in their exact case here, so "Category" is kept as an unread
        // attribute although "category" is known.
        for (pugi::xml_attribute attribute : element.attributes())
            if (std::none_of(std::begin(attributes), std::end(attributes),
                             [&](const char* name) { return std::string(attribute.name()) == name; }))
                log.unread_attributes.emplace_back(utility::to_wstring(attribute.name(), CP_UTF8),
                                                   utility::to_wstring(attribute.value(), CP_UTF8));
        for (pugi::xml_node child : element.children())
            if (is_element(child) && lower_name(child) != "output")
                log.unread_children.push_back(stored_xml(child));
        // This check comes before anything of the log is stored. The first log with an id stays, a
        // second one is kept only as XML, and none of its unread names reach
        // unread_custom_log_names.
        const bool known = std::any_of(custom_logs.begin(), custom_logs.end(),
                                       [&](const probing::custom_log& other) { return other.id == log.id; });
        if (known) {
            unread_custom_logs.push_back({stored_xml(element), L"a second output '" + log.id + L"'", log.id});
            continue;
        }
        // These descriptions use log.id and the log's own lists, so they have to be built before
        // the log is moved away below.
        for (const std::wstring& name : log.unread_categories)
            unread_custom_log_names.push_back(L"the category '" + name + L"' of the output '" + log.id + L"'");
        for (const std::wstring& name : log.unread_strategies)
            unread_custom_log_names.push_back(L"the strategy '" + name + L"' of the output '" + log.id + L"'");
        for (const auto& [name, value] : log.unread_attributes)
            unread_custom_log_names.push_back(L"the attribute " + name + L" of the output '" + log.id + L"'");
        for (pugi::xml_node child : element.children())
            if (is_element(child) && lower_name(child) != "output")
                unread_custom_log_names.push_back(L"an entry <" + utility::to_wstring(child.name(), CP_UTF8) +
                                                  L"> of the output '" + log.id + L"'");
        // Both lists grow together, so the same index gives a log and the XML it was read from.
        // Whatever adds to or removes from one has to do the same to the other.
        custom_logs.push_back(std::move(log));
        custom_log_xml.push_back(stored_xml(element));
    }
}

// The comparison is exact: "lathe" in lower case does not count. The answer holds only once
// read_post_element has taken over the sub name.
bool ProbingAppSettings::is_lathe_sub_control() const { return post.control_sub_name == L"Lathe"; }
