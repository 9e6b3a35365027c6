// Values the JSON text tests build their cases from.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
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

// A document of `count` points holding reals of every exponent and mantissa.
inline Json::Value random_reals_document(int count)
{
    std::mt19937_64 random(94);
    Json::Value document(Json::objectValue);
    Json::Value& points = document["points"];
    for (int i = 0; i < count; ++i) {
        std::uint64_t bits = random();
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        Json::Value& point = points.append(Json::Value(Json::objectValue));
        point["bits"] = real;
        point["scaled"] = static_cast<double>(static_cast<std::int64_t>(bits >> 20)) / 1e6;
        point["rounded"] = static_cast<double>(static_cast<std::int64_t>(bits >> 40)) / 1e4;
        point["index"] = i;
    }
    return document;
}
