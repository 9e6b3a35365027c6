/*
 * Reads controller settings out of an operation's JSON text and writes them over those in the
 * target's post record. Text that does not parse to an object leaves the target untouched.
 */
#include "app/operation_settings.h"

#include "app/settings.h"
#include "utility/debug_log.h"
#include "utility/json.h"
#include "utility/text.h"

#include <windows.h>

#include <json/value.h>

#include <algorithm>
#include <memory>

namespace {

bool is_cut_number(const std::string& name)
{
    // The empty test is needed because all_of is true for an empty name.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::wstring utf8_text(const Json::Value& member, const char* key)
{
    const Json::Value& value = member[key];
    return value.isString() ? utility::to_wstring(value.asString(), CP_UTF8) : std::wstring();
}

}  // namespace

void apply_stored_controller_settings(const std::string& data, ProbingAppSettings& target)
{
    Json::Value document;
    if (!utility::parse_json(data, document) || !document.isObject())
        return;
    std::vector<std::string> names = document.getMemberNames();
    // The order is by text, not by number: "10" sorts before "9", so with both present "9" is
    // applied last and wins.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const Json::Value& member = document[name];
        if (!is_cut_number(name) || !member.isObject() || !member.isMember("id"))
            continue;
        const std::wstring extension = utf8_text(member, "extension");
        // A missing or non-string member gives an empty text that still replaces the earlier
        // value; names "A" and "B" give "A_B".
        target.post.control_name = utf8_text(member, "cnc_definition");
        if (!extension.empty())
            target.post.control_name += L"_" + extension;
        target.post.control_sub_name = utf8_text(member, "subcontrol");
        target.post.control_version = utf8_text(member, "control_version");
        utility::write_log(L"Updated setting from Operation!\n");
    }
}
