#include "ui/cycle_editor/stored_text.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"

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
