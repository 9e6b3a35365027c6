/*
 * Builds the folder paths of user and delivered definitions and lists what lies in them. User
 * folders hang below shared_directory(), delivered ones below app_directory(). The path of one
 * definition comes from user_kind_folder followed by definition_folder_in, and an empty result of
 * the first passes through the second as empty. Only the listing reads the folders themselves; the
 * path functions just join texts.
 */
#include "probing/cnc_definition/custom_cycles/definition_folders.h"

#include "app/folders.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/text.h"

#include <windows.h>

#include <string_view>

namespace probing {

namespace {

std::wstring delivered_folder(const wchar_t* kind)
{
    return join_path(app_directory(), {L"content", L"custom_cycles", kind, L""});
}

}  // namespace

std::wstring custom_cycles_folder()
{
    return join_path(shared_directory(), {L"custom_cycles", L""});
}

std::wstring custom_controls_folder()
{
    return join_path(custom_cycles_folder(), {L"custom_controls", L""});
}

std::wstring custom_extensions_folder()
{
    return join_path(custom_cycles_folder(), {L"custom_extensions", L""});
}

std::wstring default_custom_controls_folder()
{
    return delivered_folder(L"custom_controls");
}

std::wstring default_custom_extensions_folder()
{
    return delivered_folder(L"custom_extensions");
}

}  // namespace probing

namespace probing::cnc_definition::custom_cycles {

namespace {

bool is_kind(definition_kind kind)
{
    return kind == definition_kind::control || kind == definition_kind::extension;
}

Json::Value folder_index(const std::wstring& folder)
{
    Json::Value list(Json::arrayValue);
    for (const std::wstring& name : utility::list_directories(folder)) {
        Json::Value entry(Json::objectValue);
        entry["id"] = utility::to_utf8(name);
        list.append(entry);
    }
    return list;
}

}  // namespace

Json::Value list_definitions()
{
    Json::Value index(Json::objectValue);
    // All four keys exist from the start, so a place that is skipped below gives an empty list and
    // not a missing key.
    for (const char* member : {"controls", "extensions", "default_controls", "default_extensions"})
        index[member] = Json::Value(Json::arrayValue);
    if (shared_directory().empty()) {
        utility::write_log(L"list_definitions() - No shared directory, user definitions not listed\n");
    } else {
        index["controls"] = folder_index(custom_controls_folder());
        index["extensions"] = folder_index(custom_extensions_folder());
    }
    if (app_directory().empty()) {
        utility::write_log(L"list_definitions() - No app directory, delivered definitions not listed\n");
    } else {
        index["default_controls"] = folder_index(default_custom_controls_folder());
        index["default_extensions"] = folder_index(default_custom_extensions_folder());
    }
    return index;
}

bool is_plain_folder_name(const std::string& id)
{
    // Nothing is found in "" as well as in "." and "..", so one test refuses them all; ".." would
    // lead to the parent folder. "a..b" passes.
    if (id.find_first_not_of('.') == std::string::npos)
        return false;
    // The length 4 is given because the zero byte would otherwise end the literal after the colon
    // and not be searched for.
    return id.find_first_of(std::string_view("\\/:\0", 4)) == std::string::npos;
}

std::wstring user_kind_folder(definition_kind kind, const wchar_t* caller)
{
    // A number cast to the enum can lie outside it; without this test kind 2 would get the
    // extensions folder from the choice below.
    if (!is_kind(kind))
        return {};
    if (shared_directory().empty()) {
        utility::write_log(std::wstring(caller) + L" - No shared directory, nothing read or written\n");
        return {};
    }
    return kind == definition_kind::control ? custom_controls_folder() : custom_extensions_folder();
}

std::wstring definition_folder_in(const std::wstring& kind_folder, const std::string& id)
{
    if (kind_folder.empty() || !is_plain_folder_name(id))
        return {};
    return join_path(kind_folder, {utility::to_wstring(id, CP_UTF8), L""});
}

const wchar_t* definition_file_name(definition_kind kind)
{
    // Unlike user_kind_folder this has no empty result: a kind other than control gets the
    // extension name.
    return kind == definition_kind::control ? L"control_config.json" : L"extension_config.json";
}

}  // namespace probing::cnc_definition::custom_cycles
