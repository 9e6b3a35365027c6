#include "probing/json_text.h"

#include "probing/stored_real_bound.h"

#include <json/value.h>

#include <cmath>

namespace probing {

namespace {

constexpr int json_reader_depth_limit = 1000;

// The reader refuses any value nested `json_reader_depth_limit` deep (the root is 0 deep).
bool reads_back_at(const Json::Value& value, int depth)
{
    if (depth >= json_reader_depth_limit)
        return false;
    switch (value.type()) {
    case Json::realValue: return !std::isinf(value.asDouble());
    case Json::arrayValue:
    case Json::objectValue:
        for (const Json::Value& member : value)
            if (!reads_back_at(member, depth + 1))
                return false;
        return true;
    default: return true;
    }
}

}  // namespace

bool json_text_reads_back(const Json::Value& root) { return reads_back_at(root, 0); }

bool holds_only_sane_reals(const Json::Value& value)
{
    if (value.type() == Json::realValue)
        return is_sane_stored_real(value.asDouble());
    if (value.isArray() || value.isObject())
        for (const Json::Value& member : value)
            if (!holds_only_sane_reals(member))
                return false;
    return true;
}

}  // namespace probing
