/*
 * Builds the fixed choice lists, pairing each label with an integer code held in a variant. Every
 * function goes through make_list and returns a fresh list by value, so a caller may change its
 * copy without affecting later calls. No state is shared and no call order matters.
 */
#include "probing/option_lists.h"

#include <initializer_list>
#include <utility>

namespace probing::cycle {

namespace {

// Entries keep the order they are written in, and codes are neither sorted nor checked for
// duplicates.
option_list make_list(std::initializer_list<std::pair<const wchar_t*, int>> entries) {
    option_list list;
    for (const auto& [name, value] : entries)
        list.push_back({utility::variant(value), name, {}});
    return list;
}

}  // namespace

option_list options_no_yes() {
    return make_list({{L"No", 0}, {L"Yes", 1}});
}

option_list options_axis_xy() {
    return make_list({{L"X", 1}, {L"Y", 2}});
}

option_list options_axis_xyz() {
    return make_list({{L"X", 1}, {L"Y", 2}, {L"Z", 3}});
}

// The code is a sign, -1 or 1, with no zero entry.
option_list options_direction() {
    return make_list({{L"Negative", -1}, {L"Positive", 1}});
}

option_list options_touch_mode() {
    return make_list({{L"Single touch", 0}, {L"Double touch", 1}});
}

option_list options_corner_number() {
    return make_list({{L"Corner 1", 1}, {L"Corner 2", 2}, {L"Corner 3", 3}, {L"Corner 4", 4}});
}

// Codes run counter-clockwise from the lower left.
option_list options_corner() {
    return make_list({{L"Lower left", 1}, {L"Lower right", 2}, {L"Upper right", 3}, {L"Upper left", 4}});
}

option_list options_feature_to_feature() {
    return make_list({{L"Disabled", 0},
                      {L"Incremental(XY)", 1},
                      {L"Angle + Distance(XY)", 2},
                      {L"Angle + Incremental Z", 3},
                      {L"Distance(XY) + Incremental Z", 4}});
}

// Codes 0 to 4 come from the shorter list, then 8, 9 and 10 follow, so position 5 holds code 8.
option_list options_feature_to_feature_extended() {
    option_list list = options_feature_to_feature();
    for (auto& option : make_list({{L"Incremental X", 8}, {L"Incremental Y", 9}, {L"Incremental Z", 10}}))
        list.push_back(std::move(option));
    return list;
}

// Position is not the code: the second entry is 7, the third 6.
option_list options_distance_angle() {
    return make_list({{L"Disabled", 0}, {L"Distance", 7}, {L"Angle", 6}});
}

option_list options_automatic() {
    return make_list({{L"Automatic", 1}});
}

option_list options_alarm() {
    return make_list({{L"No Alarm", 0}, {L"Alarm M1", 1}, {L"Alarm M2", 2}});
}

option_list options_alarm_m1() {
    return make_list({{L"No Alarm", 0}, {L"Alarm M1", 1}});
}

// Here 0 means the alarm is on, the reverse of options_alarm.
option_list options_tolerance_alarm() {
    return make_list({{L"Alarm", 0}, {L"Prevent out off tolerance alarm", 1}});
}

option_list options_retract() {
    return make_list({{L"Retract from last selected chain segment", 1}, {L"Retract from starting point", 2}});
}

// Counts from 0, unlike the linear axis lists, which start at 1.
option_list options_rotary_axis() {
    return make_list({{L"A", 0}, {L"B", 1}, {L"C", 2}});
}

}  // namespace probing::cycle
