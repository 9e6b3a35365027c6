#include "probing/mill_turn_values.h"

#include "probing/json_text.h"

#include <json/value.h>

namespace probing {

bool mill_turn_values::write_json(std::vector<char>& buffer) const
{
    Json::Value root;
    if (buffer.empty() || !parse_json_text(buffer, root))
        return false;
    write_json(root);
    buffer = compact_json_text(root);
    return true;
}

void mill_turn_values::write_json(Json::Value& root) const
{
    Json::Value member(Json::objectValue);
    member[suppress_probe_key] = suppress_probe;
    member[active_spindle_key] = active_spindle;
    member[active_turret_key] = active_turret;
    member[work_type_key] = work_type;
    member[axis_combo_key] = axis_combo;
    member[axis_offset_key] = axis_offset;
    root[member_name] = std::move(member);
}

void mill_turn_values::read_json(const std::vector<char>& buffer)
{
    Json::Value root;
    if (!buffer.empty() && parse_json_text(buffer, root))
        read_json(root);
}

void mill_turn_values::read_json(const Json::Value& root)
{
    if (!root.isObject() || !root.isMember(member_name))
        return;
    const Json::Value& member = root[member_name];
    if (!member.isObject())
        return;
    if (member.isMember(suppress_probe_key) && member[suppress_probe_key].isBool())
        suppress_probe = member[suppress_probe_key].asBool();
    for (auto [key, value] : {std::pair{&active_spindle_key, &active_spindle}, std::pair{&active_turret_key, &active_turret},
                              std::pair{&work_type_key, &work_type}, std::pair{&axis_combo_key, &axis_combo},
                              std::pair{&axis_offset_key, &axis_offset}})
        if (member.isMember(*key) && member[*key].isInt())
            *value = member[*key].asInt();
}

}  // namespace probing
