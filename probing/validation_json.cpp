#include "probing/validation_json.h"

#include "app/text.h"
#include "probing/cycle/validation_block.h"

#include <json/value.h>
#include <windows.h>

#include <initializer_list>
#include <map>

namespace probing {

namespace {

void write_conditions(Json::Value& object, const cycle::validation_block& block, std::initializer_list<int> conditions)
{
    for (const int condition : conditions) {
        const cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(condition)];
        Json::Value& member = object[utility::to_utf8(cycle::validation_type_name(condition))];
        member = Json::Value(Json::objectValue);
        member["action"] = utility::to_utf8(cycle::action_name(entry.action));
        member["goto_id"] = entry.goto_id;
        member["comment"] = utility::to_utf8(entry.comment);
    }
}

void read_conditions(const Json::Value& object, cycle::validation_block& block, std::initializer_list<int> conditions)
{
    for (const int condition : conditions) {
        const std::string name = utility::to_utf8(cycle::validation_type_name(condition));
        const Json::Value member = object.isObject() && object.isMember(name) ? object[name] : Json::Value();
        const auto text = [&member](const char* key) {
            const Json::Value& value = member.isObject() ? member[key] : Json::Value::nullSingleton();
            return value.isString() ? utility::to_wstring(value.asString(), CP_UTF8) : std::wstring();
        };
        cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(condition)];
        entry.action = action_from_name(text("action"));
        const bool has_goto = member.isObject() && member.isMember("goto_id") && member["goto_id"].isInt();
        entry.goto_id = has_goto ? member["goto_id"].asInt() : -1;
        entry.comment = text("comment");
    }
}

}  // namespace

bool write_validation_json(Json::Value& block_object, const cycle::validation_block& block)
{
    write_conditions(block_object, block, {0, 1, 2});
    return true;
}

bool write_detection_validation_json(Json::Value& block_object, const cycle::validation_block& block)
{
    write_conditions(block_object, block, {3, 4});
    return true;
}

bool write_tool_breakage_validation_json(Json::Value& block_object, const cycle::validation_block& block)
{
    write_conditions(block_object, block, {6, 7});
    return true;
}

bool write_goto_option_json(Json::Value& block_object, const cycle::validation_block& block)
{
    write_conditions(block_object, block, {5});
    return true;
}

bool read_validation_json(const Json::Value& block_object, cycle::validation_block& block)
{
    read_conditions(block_object, block, {0, 1, 2});
    return true;
}

bool read_detection_validation_json(const Json::Value& block_object, cycle::validation_block& block)
{
    read_conditions(block_object, block, {3, 4});
    return true;
}

bool read_tool_breakage_validation_json(const Json::Value& block_object, cycle::validation_block& block)
{
    read_conditions(block_object, block, {6, 7});
    return true;
}

bool read_goto_option_json(const Json::Value& block_object, cycle::validation_block& block)
{
    read_conditions(block_object, block, {5});
    return true;
}

int action_from_name(const std::wstring& name)
{
    static const std::map<std::wstring, int> codes = [] {
        std::map<std::wstring, int> table;
        for (int action = 0; action <= 5; ++action)
            table.emplace(cycle::action_name(action), action);
        return table;
    }();
    const auto found = codes.find(name);
    return found == codes.end() ? 0 : found->second;
}

}  // namespace probing
