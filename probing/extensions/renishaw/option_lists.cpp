/*
 * Builds the choice lists from pairs of an integer and its label, through make_list directly or by
 * extending a finished list. Lists are returned by value, so a caller can change its own without
 * affecting another caller's.
 */
#include "probing/extensions/renishaw/option_lists.h"

#include <initializer_list>
#include <utility>

namespace probing::third_party::renishaw {

namespace {

option_list make_list(std::initializer_list<std::pair<int, const wchar_t*>> entries)
{
    option_list list;
    // Entries keep the order written here, and repeated values are neither merged nor rejected.
    for (const auto& [value, text] : entries)
        list.push_back({utility::variant(value), text, {}});
    return list;
}

// Named once so that both print data lists show the same label for the same number.
const wchar_t* const feature_number_only = L"Increment the feature number only";
const wchar_t* const component_number = L"Increment the component number, and reset the feature number";
const wchar_t* const feature_number_reporter = L"Increment the feature number only and use the reporter";
const wchar_t* const component_number_reporter =
    L"Increment the component number, reset the feature number and use the reporter";

}  // namespace

option_list options_print_data()
{
    return make_list({{0, L"No"},
                      {1, feature_number_only},
                      {2, component_number},
                      {3, feature_number_reporter},
                      {4, component_number_reporter}});
}

option_list options_measuring_face()
{
    return make_list(
        {{11, L"A11 = right face"}, {12, L"A12 = top face"}, {13, L"A13 = left face"}, {14, L"A14 = default face"}});
}

option_list options_f2f_print_data()
{
    // Numbered as in options_print_data, not from 0, so 3 means the reporter with the feature
    // number in both lists.
    return make_list({{1, feature_number_only},
                      {2, component_number},
                      {3, feature_number_reporter},
                      {4, component_number_reporter}});
}

option_list options_correction()
{
    return make_list({{0, L"Spindle centre-line XY correction"},
                      {1, L"Spindle centre-line XY and Z height adjustment"},
                      {2, L"Surface contact point approach vector adjustment"}});
}

option_list options_tool_setter()
{
    return make_list({{1, L"Length set only."}, {2, L"Diameter set only."}, {3, L"Length and diameter set."}});
}

option_list options_tool_setter_extended()
{
    // A change to entries 1 to 3 in the shorter list shows up here too; 4 must stay unused there.
    option_list list = options_tool_setter();
    list.push_back({utility::variant(4), L"Upper edge length set.", {}});
    return list;
}

}  // namespace probing::third_party::renishaw
