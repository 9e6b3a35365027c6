// Texts of the probing section's XML nodes as wide texts.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace probing {

// The node's name with ASCII letters lower-cased.
std::string lower_name(const pugi::xml_node& node);
// The value of the node's first PCDATA or CDATA child, from UTF-8; empty without one.
std::wstring element_text(const pugi::xml_node& node);
bool has_text(const pugi::xml_node& node);
// The attribute's value from UTF-8; empty when it is missing.
std::wstring attribute_text(const pugi::xml_node& node, const char* name);
// Exactly three characters that equal "Yes" when lower-cased.
bool is_yes(const std::wstring& text);

}  // namespace probing
