#include "probing/cnc_definition/custom_cycles/json_read.h"

#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <charconv>
#include <cmath>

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
    return json_text(member(object, key));
}

std::wstring member_wide_text(const Json::Value& object, const char* key)
{
    return utility::to_wstring(member_text(object, key), CP_UTF8);
}

const Json::Value& member(const Json::Value& object, const char* key)
{
    static const Json::Value null;
    if (!object.isObject())
        return null;
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

bool member_is_text(const Json::Value& object, const char* key)
{
    return member(object, key).isString();
}

bool member_has_text_form(const Json::Value& object, const char* key)
{
    const Json::Value& value = member(object, key);
    return !value.isArray() && !value.isObject();
}

int member_int(const Json::Value& object, const char* key)
{
    const Json::Value& value = member(object, key);
    if (value.isInt())
        return value.asInt();
    if (value.isDouble() && std::isfinite(value.asDouble()) && std::fabs(value.asDouble()) < 2147483648.0)
        return static_cast<int>(value.asDouble());
    return 0;
}

double member_real(const Json::Value& object, const char* key)
{
    const Json::Value& value = member(object, key);
    return value.isNumeric() ? value.asDouble() : 0.0;
}

bool member_bool(const Json::Value& object, const char* key)
{
    const Json::Value& value = member(object, key);
    return value.isBool() && value.asBool();
}

std::vector<const Json::Value*> elements(const Json::Value& list)
{
    std::vector<const Json::Value*> out;
    if (list.isArray() || list.isObject())
        for (const Json::Value& element : list)
            out.push_back(&element);
    return out;
}

}  // namespace probing::cnc_definition::custom_cycles
