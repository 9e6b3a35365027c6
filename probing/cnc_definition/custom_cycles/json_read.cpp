#include "probing/cnc_definition/custom_cycles/json_read.h"

#include <json/value.h>

#include <charconv>

namespace probing::cnc_definition::custom_cycles {

std::string json_text(const Json::Value& value)
{
    switch (value.type()) {
    case Json::stringValue: return value.asString();
    case Json::intValue: return std::to_string(value.asLargestInt());
    case Json::uintValue: return std::to_string(value.asLargestUInt());
    case Json::booleanValue: return value.asBool() ? "true" : "false";
    case Json::realValue: {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.asDouble());
        return std::string(buffer, result.ptr);
    }
    default: return std::string();
    }
}

std::string member_text(const Json::Value& object, const char* key)
{
    if (!object.isObject())
        return std::string();
    const Json::Value* member = object.find(key, key + std::char_traits<char>::length(key));
    return member ? json_text(*member) : std::string();
}

}  // namespace probing::cnc_definition::custom_cycles
