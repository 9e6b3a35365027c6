// Texts of the probing section's XML nodes as wide texts.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace probing {

// The node's name with ASCII letters lower-cased.
std::string lower_name(const pugi::xml_node& node);
// The values of the node's PCDATA and CDATA children, from UTF-8; empty without one.
std::wstring element_text(const pugi::xml_node& node);
bool has_text(const pugi::xml_node& node);
// The attribute's value from UTF-8; empty when it is missing.
std::wstring attribute_text(const pugi::xml_node& node, const char* name);
// Why the probing section's XML text cannot be used as it stands: a control character (U+0000
// to U+001F but tab, line feed and carriage return, or U+007F) outside its comments, raw or as a
// character reference (inside a CDATA section, raw only), which the XML reader would cut a text
// at or pass on: "its probing section holds a control character (&#0;)", the reference as
// written or a raw one as "U+0001"; empty when there is none.
std::wstring section_control_problem(const std::string& xml);

// Exactly three characters that equal "Yes" when lower-cased.
bool is_yes(const std::wstring& text);

}  // namespace probing
