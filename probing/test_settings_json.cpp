// The post settings member of test documents.
#include "app/settings.h"
#include "probing/json_text.h"
#include "utility/files.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

bool ProbingAppSettings::write_test_json(Json::Value& object) const
{
    object["control_type"] = static_cast<int>(files.kind);
    object["postProcessorPath"] = utility::wstring_to_string(files.post_path, CP_UTF8);
    object["xml"] = utility::wstring_to_string(files.read_probing_section(), CP_UTF8);
    return true;
}

bool ProbingAppSettings::read_test_json(const std::vector<char>& buffer)
{
    Json::Value root;
    if (buffer.empty() || !probing::parse_json_text(buffer, root) || !root.isObject() || !root.isMember(name))
        return false;
    const Json::Value& member = root[name];
    if (!member.isObject() || !member["xml"].isString())
        return false;
    files.kind = static_cast<std::int16_t>(member["control_type"].isInt() ? member["control_type"].asInt() : 0);
    files.post_path = member["postProcessorPath"].isString()
                          ? utility::string_to_wstring(member["postProcessorPath"].asString(), CP_UTF8)
                          : std::wstring();
    files.post_name = utility::file_stem(files.post_path);
    return read_xml(member["xml"].asString());
}
