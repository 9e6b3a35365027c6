// Values the JSON text tests build their cases from.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>

inline Json::Value array_of(std::initializer_list<Json::Value> values)
{
    Json::Value array(Json::arrayValue);
    for (const Json::Value& value : values)
        array.append(value);
    return array;
}

// Every byte value once, in order.
inline std::string every_byte()
{
    std::string text;
    for (int byte = 0; byte < 256; ++byte)
        text += static_cast<char>(byte);
    return text;
}
