/*
 * Reads labels and values for ten integer and ten real slots from the text part of the current
 * post file. read_control_definition_text first builds the search keys from the machine kind and
 * the post's name, then splits the file into lines and looks for section headers. An XML block
 * goes to read_xml_block, otherwise the plain lines go to read_misc_values_text; in both forms a
 * section for this post is preferred to the default one. Slots that the chosen section does not
 * mention keep what the caller passed in.
 */
#include "probing/post/control_definition.h"

#include "cam/machine_group.h"
#include "probing/post/decimal_text.h"
#include "probing/post/machine_entry.h"
#include "probing/post/post_text.h"
#include "probing/post/xml_text.h"
#include "utility/files.h"
#include "utility/text.h"

#include <torvane/control_definition_flags.h>
#include <torvane/machine_groups.h>
#include <windows.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace probing {

namespace {

constexpr std::size_t piece_length = 255;

// Both keys must be upper case, because they are searched for in headers and labels that have been
// converted to upper case.
struct section_keys {
    std::wstring default_key;
    std::wstring post_key;
};

// False for an unknown control kind (no control definition found).
bool control_keys(section_keys& keys)
{
    const std::int16_t kind = static_cast<std::int16_t>(cam::CurrentMachineProductKind());
    if (kind == -1)
        return false;
    std::wstring prefix;
    switch (kind) {
    case 0: prefix = L"CTRL_MILL|"; break;
    case 1: prefix = L"CTRL_ROUTER|"; break;
    case 2: prefix = L"CTRL_LATHE|"; break;
    case 3: prefix = L"CTRL_WIRE|"; break;
    case 4: {
        const Hvn::OpMgr::OpGroup* group = cam::current_machine_group();
        const machine_definition_data* entry = group ? machine_definition_entry(group->id) : nullptr;
        // Without a machine group or a definition entry for it, the lathe prefix is used.
        prefix = entry && host::control_has_mill_part(*entry) ? L"CTRL_MT_MILL|" : L"CTRL_MT_LATHE|";
        break;
    }
    default:
        // Both keys are equal here, so a matching section is always taken as the default one,
        // which is tested first.
        keys = {L"CTRL_UNKNOWN|", L"CTRL_UNKNOWN|"};
        return true;
    }
    // For kind 0 and a post file named shop.pst the keys are CTRL_MILL|DEFAULT and CTRL_MILL|SHOP.
    keys = {prefix + L"DEFAULT", prefix + utility::to_upper(utility::file_stem(PostProcFile()))};
    return true;
}

// The file's lines; false when it cannot be opened. Invalid UTF-8 becomes U+FFFD.
bool read_control_text(const std::wstring& path, control_text_lines& lines)
{
    std::ifstream file;
    if (!open_post_file(path, file))
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::wstring text(bytes.size(), L'\0');
    if (!bytes.empty()) {
        const int size = static_cast<int>(bytes.size());
        // UTF-8 never needs more UTF-16 units than it has bytes, so the buffer is large enough and
        // is cut to the converted count. Empty input is left out above because the conversion
        // fails for a length of zero.
        text.resize(static_cast<std::size_t>(
            std::max(0, MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), size))));
    }
    // A byte order mark would keep a header on the first line from starting with a bracket.
    if (text.starts_with(L'\xFEFF'))
        text.erase(0, 1);
    std::wstring line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            continue;
        line += text[i];
        // Lines keep their newline, and a longer line is cut into pieces of 255 characters: 300
        // characters and a newline give pieces of 255 and 46.
        if (text[i] == L'\n' || line.size() == piece_length) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return true;
}

bool is_header(const std::wstring& line) { return line.starts_with(L'['); }

bool contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// The text after the first double quote, cut before the last one that follows it.
std::wstring value_label(const std::wstring& line)
{
    const std::size_t first = line.find(L'"');
    if (first == std::wstring::npos)
        return line;
    const std::size_t last = line.rfind(L'"');
    // With a single quote mark `first` and `last` coincide, and the rest of the line is the label.
    return last > first ? line.substr(first + 1, last - first - 1) : line.substr(first + 1);
}

// The text after the first "//", and after a second one.
void value_texts(const std::wstring& line, std::wstring& first, std::wstring& second)
{
    first.clear();
    second.clear();
    const std::size_t mark = line.find(L"//");
    if (mark == std::wstring::npos)
        return;
    first = line.substr(mark + 2);
    // A line ending in //0.5//12.7 gives 0.5 and 12.7; the newline stays on the last text.
    if (const std::size_t next = first.find(L"//"); next != std::wstring::npos) {
        second = first.substr(next + 2);
        first.erase(next);
    }
}

// The XML form: the lines after `begin` up to the end header, read as one document.
bool read_xml_block(const control_text_lines& lines, std::size_t begin, const section_keys& keys,
                    control_definition_texts& texts)
{
    std::string block;
    std::size_t i = begin;
    for (; i < lines.size(); ++i) {
        if (is_header(lines[i]) && contains(utility::to_upper(lines[i]), L"[CTRL_TEXT_XML_END]"))
            break;
        // The pieces still hold their newlines, so joining them restores the long lines that were
        // cut.
        block += utility::to_utf8(lines[i]);
    }
    if (i == lines.size())
        return false;
    pugi::xml_document document;
    if (!document.load_buffer(block.data(), block.size()))
        return false;
    pugi::xml_node default_control;
    pugi::xml_node post_control;
    for (pugi::xml_node control : document.child("mp_xml_post_text").children("control")) {
        for (pugi::xml_node label : control.children("control_label")) {
            const std::wstring text = utility::to_upper(element_text(label));
            // Labels only need to contain a key, and a later match replaces an earlier one.
            if (contains(text, keys.default_key))
                default_control = control;
            else if (contains(text, keys.post_key))
                post_control = control;
        }
    }
    const pugi::xml_node chosen = post_control ? post_control : default_control;
    if (chosen) {
        read_misc_values_xml(chosen.child("misc_integers"), texts.integers);
        read_misc_values_xml(chosen.child("misc_reals"), texts.reals);
    }
    return true;
}

}  // namespace

bool read_control_definition_text(control_definition_texts& texts)
{
    section_keys keys;
    if (!control_keys(keys))
        return false;
    control_text_lines lines;
    if (!read_control_text(PostProcFile(), lines))
        return false;
    std::optional<std::size_t> default_position;
    std::optional<std::size_t> post_position;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_header(lines[i]))
            continue;
        const std::wstring header = utility::to_upper(lines[i]);
        // An XML block decides the result at once, even when plain sections were found before it.
        if (contains(header, L"[CTRL_TEXT_XML_BEGIN]"))
            return read_xml_block(lines, i + 1, keys, texts);
        if (contains(header, keys.default_key))
            default_position = i + 1;
        else if (contains(header, keys.post_key))
            post_position = i + 1;
    }
    // Finding no section is still a success; the texts are then left unchanged.
    if (const std::optional<std::size_t> start = post_position ? post_position : default_position)
        read_misc_values_text(lines, *start, texts);
    return true;
}

void read_misc_values_text(const control_text_lines& lines, std::size_t position, control_definition_texts& texts)
{
    misc_texts* list = nullptr;
    bool reals = false;
    for (std::size_t i = position; i < lines.size(); ++i) {
        const std::wstring& line = lines[i];
        if (is_header(line)) {
            const std::wstring header = utility::to_upper(line);
            reals = false;
            if (contains(header, L"[MISC INTEGERS]")) {
                list = &texts.integers;
            } else if (contains(header, L"[MISC REALS]")) {
                list = &texts.reals;
                reals = true;
            } else if (contains(header, L"[CTRL_")) {
                // The next control's section begins here, so its slots must not overwrite the ones
                // already read.
                return;
            } else {
                // Slot lines under an unrelated header are ignored until a misc header selects a
                // list again.
                list = nullptr;
            }
            continue;
        }
        if (!list || line.empty() || line[0] < L'0' || line[0] > L'9' || !contains(line, L"."))
            continue;
        // The slot number before the point is wholly a number ("1a." is no slot).
        std::int32_t number = 0;
        if (!read_whole_decimal(utility::to_utf8(line.substr(0, line.find(L'.'))), number) || number < 1 ||
            number > 10)
            continue;
        std::wstring first;
        std::wstring second;
        value_texts(line, first, second);
        const std::size_t n = static_cast<std::size_t>(number - 1);
        list->labels[n] = value_label(line);
        // Only reals have a second text for metric: //0.5//12.7 stores 12.7 in metric and 0.5 in
        // inch. A metric real with just one text gets an empty value.
        list->values[n] = reals && IsMetric() ? second : first;
    }
}

void read_misc_values_xml(const pugi::xml_node& element, misc_texts& texts)
{
    // Value texts hold digits: taken as text of the system code page.
    const auto value_text = [](const pugi::xml_node& node) { return utility::to_wstring(node.text().get(), CP_ACP); };
    for (std::size_t n = 1; n <= 10; ++n) {
        const pugi::xml_node misc = element.child(("misc_" + std::to_string(n)).c_str());
        if (!misc)
            continue;
        if (pugi::xml_node label = misc.child("text"))
            texts.labels[n - 1] = element_text(label);
        if (pugi::xml_node value = misc.child("value"))
            texts.values[n - 1] = value_text(value);
        const char* unit_value = IsMetric() ? "metric_value" : "inch_value";
        // Read after the general value so that the one for the current unit replaces it; when it
        // is absent, the general value stays.
        if (pugi::xml_node value = misc.child(unit_value))
            texts.values[n - 1] = value_text(value);
        if (pugi::xml_node info = misc.child("info"))
            texts.infos[n - 1] = element_text(info);
    }
}

}  // namespace probing
