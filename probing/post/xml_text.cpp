/*
 * Reads names, texts and attributes of pugixml nodes as the strings the settings readers compare
 * and store, converting from UTF-8. section_control_problem works on the raw XML text instead,
 * since it has to see character references as written, before a parser resolves them. It scans
 * byte by byte, with reference_at decoding references and is_refused_control judging both these
 * and the raw bytes.
 */
#include "probing/post/xml_text.h"

#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

namespace probing {

namespace {

pugi::xml_node text_child(const pugi::xml_node& node)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return child;
    return {};
}

bool is_refused_control(unsigned long value)
{
    // Bytes of multi-byte UTF-8 characters are 0x80 or higher, so the scan can test single bytes
    // without misjudging them.
    return (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
}

// The character reference at `at` ("&#N;" or "&#xN;") as written, with its value as the XML
// reader takes it (any number of digits, modulo 2^32); empty when none starts there.
std::string reference_at(const std::string& xml, std::size_t at, unsigned long& value)
{
    if (xml.compare(at, 2, "&#") != 0)
        return {};
    const bool hex = at + 2 < xml.size() && (xml[at + 2] == 'x');
    const std::size_t digits = at + (hex ? 3 : 2);
    const std::size_t end = xml.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789", digits);
    if (end == std::string::npos || end == digits || xml[end] != ';')
        return {};
    std::uint32_t taken = 0;
    for (std::size_t k = digits; k < end; ++k) {
        const char c = xml[k];
        // Setting bit 0x20 lowers a hex letter, so 'A' and 'a' both give 10. The digits were
        // already checked by find_first_not_of.
        const auto digit = static_cast<std::uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        // Unsigned arithmetic wraps, so "&#4294967297;" comes out as 1 and is refused like "&#1;".
        taken = taken * (hex ? 16u : 10u) + digit;
    }
    value = taken;
    return xml.substr(at, end + 1 - at);
}

}  // namespace

std::wstring section_control_problem(const std::string& xml)
{
    const std::wstring start = L"its probing section holds a control character (";
    // Inside a CDATA section, whose text is taken as it stands, a reference is no reference.
    std::size_t cdata_end = 0;
    for (std::size_t at = 0; at < xml.size(); ++at) {
        // Comments are skipped up to their "-->"; one without an end skips the rest of the text.
        // Inside CDATA, "<!--" is plain text and must not hide what follows.
        if (at >= cdata_end && xml.compare(at, 4, "<!--") == 0) {
            const std::size_t end = xml.find("-->", at);
            at = end == std::string::npos ? xml.size() : end;
        } else if (at >= cdata_end && xml.compare(at, 9, "<![CDATA[") == 0) {
            // Without a closing "]]>" this is npos, and the whole rest counts as CDATA. Raw bytes
            // are still checked there, references are not.
            cdata_end = xml.find("]]>", at);
        }
        if (at >= xml.size())
            break;
        const auto byte = static_cast<unsigned char>(xml[at]);
        if (is_refused_control(byte))
            return start + utility::format(L"U+%04X", static_cast<unsigned>(byte)) + L")";
        unsigned long value = 0;
        if (const std::string reference = at >= cdata_end ? reference_at(xml, at, value) : std::string();
            !reference.empty() && is_refused_control(value))
            return start + utility::to_wstring(reference, CP_UTF8) + L")";
    }
    return {};
}

std::string lower_name(const pugi::xml_node& node) { return utility::to_lower(std::string(node.name())); }

std::wstring element_text(const pugi::xml_node& node)
{
    // A comment or a CDATA section part way splits the text into several children.
    std::string text;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return utility::to_wstring(text, CP_UTF8);
}

bool has_text(const pugi::xml_node& node) { return static_cast<bool>(text_child(node)); }

std::wstring attribute_text(const pugi::xml_node& node, const char* name)
{
    return utility::to_wstring(node.attribute(name).value(), CP_UTF8);
}

bool is_yes(const std::wstring& text) { return text.size() == 3 && utility::to_lower(text) == L"yes"; }

}  // namespace probing
