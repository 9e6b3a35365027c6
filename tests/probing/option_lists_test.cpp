/*
 * Pins the contents of the option lists that the builders return. A table pairs each builder with
 * the names and integers expected from it, and one test walks the table, calls the builder once
 * per row and compares entry by entry. Position counts as well as content, so reordering a list
 * fails just as a changed value does.
 */
#include "probing/option_lists.h"

#include <gtest/gtest.h>

namespace option_lists_test {

using namespace probing::cycle;

// One row: the text shown when a check fails, the builder to call, and its options as name and
// value in list order.
struct list_case {
    const char* builder;
    option_list (*make)();
    std::vector<std::pair<const wchar_t*, int>> options;
};

// Values are stated apart from positions because the two differ in places: the extended feature
// list jumps from 4 to 8, and distance_angle puts 7 before 6.
const list_case list_cases[] = {
    {"no_yes", options_no_yes, {{L"No", 0}, {L"Yes", 1}}},
    {"axis_xy", options_axis_xy, {{L"X", 1}, {L"Y", 2}}},
    {"axis_xyz", options_axis_xyz, {{L"X", 1}, {L"Y", 2}, {L"Z", 3}}},
    {"direction", options_direction, {{L"Negative", -1}, {L"Positive", 1}}},
    {"touch_mode", options_touch_mode, {{L"Single touch", 0}, {L"Double touch", 1}}},
    {"corner_number", options_corner_number, {{L"Corner 1", 1}, {L"Corner 2", 2}, {L"Corner 3", 3}, {L"Corner 4", 4}}},
    {"corner", options_corner, {{L"Lower left", 1}, {L"Lower right", 2}, {L"Upper right", 3}, {L"Upper left", 4}}},
    {"feature_to_feature",
     options_feature_to_feature,
     {{L"Disabled", 0},
      {L"Incremental(XY)", 1},
      {L"Angle + Distance(XY)", 2},
      {L"Angle + Incremental Z", 3},
      {L"Distance(XY) + Incremental Z", 4}}},
    {"feature_to_feature_extended",
     options_feature_to_feature_extended,
     {{L"Disabled", 0},
      {L"Incremental(XY)", 1},
      {L"Angle + Distance(XY)", 2},
      {L"Angle + Incremental Z", 3},
      {L"Distance(XY) + Incremental Z", 4},
      {L"Incremental X", 8},
      {L"Incremental Y", 9},
      {L"Incremental Z", 10}}},
    {"distance_angle", options_distance_angle, {{L"Disabled", 0}, {L"Distance", 7}, {L"Angle", 6}}},
    {"automatic", options_automatic, {{L"Automatic", 1}}},
    {"alarm", options_alarm, {{L"No Alarm", 0}, {L"Alarm M1", 1}, {L"Alarm M2", 2}}},
    {"alarm_m1", options_alarm_m1, {{L"No Alarm", 0}, {L"Alarm M1", 1}}},
    {"tolerance_alarm", options_tolerance_alarm, {{L"Alarm", 0}, {L"Prevent out off tolerance alarm", 1}}},
    {"retract",
     options_retract,
     {{L"Retract from last selected chain segment", 1}, {L"Retract from starting point", 2}}},
    {"rotary_axis", options_rotary_axis, {{L"A", 0}, {L"B", 1}, {L"C", 2}}},
};

TEST(OptionLists, EveryListInItsOrderWithIntegerValues)
{
    for (const auto& c : list_cases) {
        SCOPED_TRACE(c.builder);
        const option_list list = c.make();
        // The loop below indexes the expected options by the built list's size, so unequal sizes
        // must stop here. ASSERT leaves the whole test, so rows after a failing one go unchecked.
        ASSERT_EQ(list.size(), c.options.size());
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].name, c.options[i].first);
            EXPECT_TRUE(list[i].value.is_int());
            EXPECT_EQ(list[i].value.to_int(), c.options[i].second);
            EXPECT_TRUE(list[i].linked_value_options.empty());
        }
    }
}

}  // namespace option_lists_test
