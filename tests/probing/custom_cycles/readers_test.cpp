#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/number_scan.h"
#include "probing/post/decimal_text.h"

#include <json/value.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using probing::cnc_definition::custom_cycles::member_text;
using probing::cnc_definition::custom_cycles::read_leading_number;

TEST(CustomCycleReaders, LeadingNumbersAreDecimalOnly)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12.5", 12.5},       {"  \t12.5mm", 12.5}, {"-3", -3},         {"+.5", 0.5},
        {"1e3x", 1000},       {"2e", 2},            {"2E-1", 0.2},      {"7.", 7},
        {"0", 0},             {"", std::nullopt},   {"mm 5", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"-infinity", std::nullopt}, {"0x1A", std::nullopt}, {"0X10", std::nullopt},
        {".", std::nullopt},  {"-", std::nullopt},  {"1e400", std::nullopt}, {"- 5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        double value = -99.0;
        EXPECT_EQ(read_leading_number(text, value), expected.has_value());
        EXPECT_EQ(value, expected.value_or(-99.0));
    }
}

TEST(CustomCycleReaders, LeadingIntegersStopAtThePoint)
{
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {" 42mm", 42}, {"12.7", 12}, {"-3", -3}, {"abc", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        std::int32_t value = -99;
        EXPECT_EQ(probing::read_decimal(text, value), expected.has_value());
        EXPECT_EQ(value, expected.value_or(-99));
    }
}

TEST(CustomCycleReaders, JsonMembersReadAsText)
{
    Json::Value object(Json::objectValue);
    object["text"] = "a [b]";
    object["int"] = -5;
    object["real"] = 2.5;
    object["flag"] = true;
    object["null"] = Json::Value();
    object["list"] = Json::Value(Json::arrayValue);
    object["list"].append(1);
    object["object"]["x"] = 1;
    const std::pair<const char*, const char*> cases[] = {
        {"text", "a [b]"}, {"int", "-5"}, {"real", "2.5"}, {"flag", "true"},
        {"null", ""},      {"list", ""},  {"object", ""},  {"missing", ""},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(member_text(object, key), expected) << key;
    EXPECT_EQ(member_text(Json::Value("text"), "text"), "");
    EXPECT_EQ(member_text(Json::Value(Json::arrayValue), "text"), "");
}
