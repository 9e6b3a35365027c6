#include "app/application.h"
#include "app/settings.h"
#include "app/translator.h"
#include "app/text.h"

#include <windows.h>

#include <pugixml.hpp>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

bool is_probing_root(const std::string& name)
{
    return name == "torvaneprobing" || name == "torvane_probing" || name == "quellorprobing" ||
           name == "quellor_probing";
}

// C strtod in the C locale: leading blanks allowed, stops at the first misfit, 0 for none.
double c_strtod(const char* text)
{
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, nullptr, c_locale);
}

std::wstring element_text(const pugi::xml_node& node)
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return utility::to_wstring(child.value(), CP_UTF8);
    return {};
}

void read_post(ProbingAppSettings& settings, const pugi::xml_node& post)
{
    for (pugi::xml_node child : post.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string name = utility::to_lower(child.name());
        if (name == "controlname") {
            settings.post.control_name = element_text(child);
            const std::string lower = utility::to_lower(utility::to_utf8(settings.post.control_name));
            if (lower.find("okuma") != std::string::npos) {
                settings.restart_id_min = 0;
                settings.restart_id_max = 40000;
            } else if (lower.find("siemens") != std::string::npos) {
                settings.post.tool_call_type = 1;
            }
        } else if (name == "controlsubname") {
            settings.post.control_sub_name = element_text(child);
        } else if (name == "controlversion") {
            settings.post.control_version = element_text(child);
        }
    }
}

void show_post_message(const std::wstring& text) { show_message_box(L"Torvane Probing", text, MB_OK); }

}  // namespace

bool ProbingAppSettings::read_xml(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return false;
    bool has_settings = false;
    for (pugi::xml_node root : document.children()) {
        if (root.type() != pugi::node_element || !is_probing_root(utility::to_lower(root.name())))
            continue;
        if (pugi::xml_attribute attribute = root.attribute("version"))
            version = c_strtod(attribute.value());
        for (pugi::xml_node settings : root.children()) {
            if (settings.type() != pugi::node_element || utility::to_lower(settings.name()) != "settings")
                continue;
            has_settings = true;
            for (pugi::xml_node post : settings.children())
                if (post.type() == pugi::node_element && utility::to_lower(post.name()) == "post")
                    read_post(*this, post);
        }
    }
    return has_settings;
}

bool ProbingAppSettings::load_from_post()
{
    reset();
    if (!files.read())
        return false;
    const std::string section = utility::to_utf8(files.read_probing_section());
    if (section.empty() || !read_xml(section)) {
        show_post_message(probing::translate(L"PostDoesNotSupportProbing"));
        return false;
    }
    if (2.1 > version) {
        show_post_message(probing::translate(L"PostSectionOutdated") + L"\n" +
                          probing::translate(L"RequiredVersion") + L" 2.1");
        return false;
    }
    return true;
}
