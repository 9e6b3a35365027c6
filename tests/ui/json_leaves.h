// The texts a stored value holds, for round trips that look for what was typed.
#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>

// How many string or integer leaves of the value hold each text.
inline std::map<std::string, int> leaf_counts(const Json::Value& value)
{
    std::map<std::string, int> counts;
    const std::function<void(const Json::Value&)> count = [&](const Json::Value& v) {
        if (v.isObject() || v.isArray())
            for (const Json::Value& member : v)
                count(member);
        else if (v.isString())
            ++counts[v.asString()];
        else if (v.isInt())
            ++counts[std::to_string(v.asInt())];
    };
    count(value);
    return counts;
}
