#include "probing/validation_json.h"

#include "probing/cycle/validation_block.h"
#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <map>
#include <vector>

namespace probing {

namespace {

struct block_layout {
    const char* key;
    std::vector<int> conditions;
};

const block_layout validation_layout{"validation", {0, 1, 2}};
const block_layout detection_layout{"validation_detection", {3, 4}};
const block_layout tool_breakage_layout{"validation_tool_breakage", {6, 7}};
const block_layout goto_option_layout{"goto_option", {5}};

bool write_conditions(Json::Value& cycle_object, const cycle::validation_block& block, const block_layout& layout)
{
    Json::Value& object = cycle_object[layout.key];
    for (const int condition : layout.conditions) {
        const cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(condition)];
        Json::Value& member = object[utility::to_utf8(cycle::validation_type_name(condition))];
        member = Json::Value(Json::objectValue);
        member["action"] = utility::to_utf8(cycle::action_name(entry.action));
        member["goto_id"] = entry.goto_id;
        member["comment"] = utility::to_utf8(entry.comment);
    }
    return true;
}

bool read_conditions(const Json::Value& cycle_object, cycle::validation_block& block, const block_layout& layout)
{
    const Json::Value& object = cycle_object.isObject() ? cycle_object[layout.key] : Json::Value::nullSingleton();
    for (const int condition : layout.conditions) {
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
    return true;
}

}  // namespace

bool write_validation_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, validation_layout);
}

bool write_detection_validation_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, detection_layout);
}

bool write_tool_breakage_validation_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, tool_breakage_layout);
}

bool write_goto_option_json(Json::Value& cycle_object, const cycle::validation_block& block)
{
    return write_conditions(cycle_object, block, goto_option_layout);
}

bool read_validation_json(const Json::Value& cycle_object, cycle::validation_block& block)
{
    return read_conditions(cycle_object, block, validation_layout);
}

bool read_detection_validation_json(const Json::Value& cycle_object, cycle::validation_block& block)
{
    return read_conditions(cycle_object, block, detection_layout);
}

bool read_tool_breakage_validation_json(const Json::Value& cycle_object, cycle::validation_block& block)
{
    return read_conditions(cycle_object, block, tool_breakage_layout);
}

bool read_goto_option_json(const Json::Value& cycle_object, cycle::validation_block& block)
{
    return read_conditions(cycle_object, block, goto_option_layout);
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
