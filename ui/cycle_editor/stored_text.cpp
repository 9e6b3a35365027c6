#include "ui/cycle_editor/stored_text.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"

#include <json/value.h>

std::string stored_text(const Json::Value& entry, const char* key)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    return custom::member_is_text(entry, key) ? custom::member_text(entry, key) : std::string();
}

std::wstring stored_wide_text(const Json::Value& entry, const char* key)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    return custom::member_is_text(entry, key) ? custom::member_wide_text(entry, key) : std::wstring();
}

Json::Value& object_member(Json::Value& entry, const char* key)
{
    if (!entry.isObject())
        entry = Json::Value(Json::objectValue);
    Json::Value& held = entry[key];
    if (!held.isObject())
        held = Json::Value(Json::objectValue);
    return held;
}
