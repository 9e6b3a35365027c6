#include "probing/post/xml_text.h"

#include "utility/text.h"

#include <windows.h>

namespace probing {

namespace {

pugi::xml_node text_child(const pugi::xml_node& node)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return child;
    return {};
}

}  // namespace

std::string lower_name(const pugi::xml_node& node) { return utility::to_lower(std::string(node.name())); }

std::wstring element_text(const pugi::xml_node& node)
{
    const pugi::xml_node text = text_child(node);
    return text ? utility::to_wstring(text.value(), CP_UTF8) : std::wstring();
}

bool has_text(const pugi::xml_node& node) { return static_cast<bool>(text_child(node)); }

std::wstring attribute_text(const pugi::xml_node& node, const char* name)
{
    return utility::to_wstring(node.attribute(name).value(), CP_UTF8);
}

bool is_yes(const std::wstring& text) { return text.size() == 3 && utility::to_lower(text) == L"yes"; }

}  // namespace probing
