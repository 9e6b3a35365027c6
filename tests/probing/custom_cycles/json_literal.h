// JSON values written as text in the tests of the definition's edit operations.
#pragma once

#include "utility/json.h"

#include <json/value.h>

#include <gtest/gtest.h>

#include <string>

namespace custom_cycles_test {

inline Json::Value json(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(utility::parse_json(text, value)) << text;
    return value;
}

// Equal values of equal JSON types (a real 1.0 is not the integer 1), shown whole when not.
#define EXPECT_JSON_EQ(expected, actual)                                                              \
    EXPECT_TRUE((expected) == (actual)) << "expected " << (expected).toStyledString() << "actual "    \
                                        << (actual).toStyledString()

}  // namespace custom_cycles_test
