// The parameter rows that many Renishaw cycles share, as RenishawCycleFixture::list_of
// prints them: key|help image|help text|state (m mandatory, o optional; e enabled; a additional).
#pragma once

#include <string>
#include <vector>

namespace renishaw_test {

// These rows have neither help image nor help text, so the two middle fields are empty but their
// separators remain. In the state o-a the dash holds the place of the e: optional, not enabled,
// additional. The order counts wherever the list is compared as a whole.
inline const std::vector<std::wstring> f2f_rows = {
    L"f2f_angle_tolerance|||o-a",        L"experience_value|||o-a",   L"f2f_tool_adjust_feedback|||o-a",
    L"f2f_dimension_tolerance|||o-a",    L"f2f_center_tolerance|||o-a", L"f2f_work_offset|||o-a",
    L"f2f_tool_adjust_offset_number|||o-a", L"f2f_upper_tolerance|||o-a", L"f2f_tool_tolerance_zone|||o-a",
    L"f2f_print_data|||o-a"};

inline const std::wstring mode_row =
    L"feature_to_feature_mode|IDB_TCH_feature_to_feature_mode_generic|feature-to-feature-mode-generic|me";
// The state o- has no third letter, so the row is optional, switched off and not additional.
inline const std::wstring overtravel_row =
    L"probe_overtravel|IDB_TCH_probe_overtravel_distance_generic|probe-overtravel-distance-generic|o-";
inline const std::wstring print_row = L"print_data|IDB_TCH_print_data_generic|print-data-generic|me";
inline const std::wstring work_offset_row = L"work_offset|IDB_TCH_workoffset_generic|workoffset-generic|me";
inline const std::wstring setpoint_x_row = L"datum_setpoint_x|IDB_TCH_datum_setpoint_x_generic|datum-setpoint-x-generic|o-";
inline const std::wstring setpoint_y_row = L"datum_setpoint_y|IDB_TCH_datum_setpoint_y_generic|datum-setpoint-y-generic|o-";
inline const std::wstring meas_height_row = L"meas_height|IDB_TCH_measuring_height_generic|measuring-height-generic|me";
inline const std::wstring clearance_row = L"clearance_height|IDB_TCH_clearance_height_generic|clearance-height-generic|me";

inline std::wstring safety_row(bool optional)
{
    // The std::wstring around the first literal is needed, because two raw literals cannot be
    // joined with +. True ends the row in o-, false in me, so an optional safety distance is also
    // a disabled one.
    return std::wstring(L"safety_distance|IDB_TCH_safety_distance_generic|safety-distance-generic|") +
           (optional ? L"o-" : L"me");
}

// The tolerance rows by their generic help keys, in the state given ("o-" or "o-a").
inline std::wstring upper_row(const std::wstring& key, const std::wstring& state)
{
    // Only the key and state vary; the width image is used whatever key is passed.
    return key + L"|IDB_TCH_width_upper_tolerance_limit_generic|upper-tolerance-limit-generic|" + state;
}
inline std::wstring dimension_row(const std::wstring& key, const std::wstring& state)
{
    return key + L"|IDB_TCH_width_dimension_tolerance_generic|width-dimension-tolerance-generic|" + state;
}
inline std::wstring feedback_row(const std::wstring& state)
{
    return L"tool_adjust_feedback|IDB_TCH_tool_adjustment_feedback_percent_generic|"
           L"tool-adjustment-feedback-percent-generic|" +
           state;
}
inline std::wstring zone_row(const std::wstring& state)
{
    return L"tool_tolerance_zone|IDB_TCH_tool_adjustment_tolerance_zone_generic|tool-adjustment-tolerance-zone-generic|" +
           state;
}
// Shares its image with zone_row but has its own help text ending in -value, and its state is
// fixed.
inline const std::wstring zone_value_row =
    L"tool_tolerance_zone_value|IDB_TCH_tool_adjustment_tolerance_zone_generic|"
    L"tool-adjustment-tolerance-zone-generic-value|o-";
inline std::wstring center_row(const std::wstring& state)
{
    return L"center_tolerance|IDB_TCH_true_position_tolerance_generic|true-position-tolerance-generic|" + state;
}
inline std::wstring tool_offset_row(const std::wstring& state)
{
    return L"tool_adjust_offset_number|IDB_TCH_tool_offset_number_to_be_updated_generic|"
           L"tool-offset-number-to-be-updated-generic|" +
           state;
}
inline std::wstring angle_tolerance_row(const std::wstring& state)
{
    return L"angle_tolerance|IDB_TCH_angle_tolerance_generic|angle-tolerance-generic|" + state;
}

// Joins row lists, keeping their order. The left list is taken by value, so adding to a shared
// constant such as f2f_rows leaves it unchanged. Two rows + f2f_rows gives twelve. The operator
// lives in this namespace, so callers elsewhere need a using directive to find it.
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace renishaw_test
