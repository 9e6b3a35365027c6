// Measure types (the cycle's strategy), their stored keys and pictures.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace probing {

enum class measure_type : std::int32_t {
    undefined = 0,
    point_tool_axis = 1,
    point_one_axis = 2,
    point_at_angle = 3,
    edge_one_axis = 4,
    ridge_id = 5,
    ridge_od = 6,
    ridge_id_at_angle = 7,
    ridge_od_at_angle = 8,
    corner_id = 9,
    corner_od = 10,
    rectangle_id = 11,
    rectangle_od = 12,
    rectangle_id_at_angle = 13,
    rectangle_od_at_angle = 14,
    circle_id = 15,
    circle_od = 16,
    bolt_hole_3_circles_id = 17,
    intersection_4_circles_id = 18,
    circle_pair_id = 19,
    circle_pair_od = 20,
    plane_3_points = 21,
    select_3_points = 22,
    surface_point = 23,
    pcd_id = 24,
    pcd_od = 25,
    contour = 26,
    point_3d = 27,
    custom_geometry = 28,
};

inline constexpr int measure_type_count = 29;

// A measure type with its stored key; a cycle's strategy is one of these.
using measure_type_entry = std::pair<measure_type, std::wstring>;

// Every measure type in value order: index = value.
const std::array<measure_type_entry, measure_type_count>& measure_type_keys();
// Key to value; the two rectangle-at-angle keys are not held.
const std::map<std::wstring, measure_type>& measure_type_by_key();
// Key to picture resource; the same keys as measure_type_by_key. "contour" holds 26,
// which names no picture resource.
const std::map<std::wstring, int>& measure_type_image_by_key();

// Exact, case-sensitive lookups: `undefined` for a key not held.
measure_type measure_type_of_key(const std::wstring& key);
// Nothing for a key not held (the caller keeps its own picture).
std::optional<int> measure_type_image_of_key(const std::wstring& key);
// The key of a value 0 to 28.
const std::wstring& measure_type_key(measure_type type);

// The built-in controller keys a user-defined control or extension may not use.
const std::vector<std::string>& builtin_control_names();
// The name in key form (lower case, blanks to "_") contains a built-in controller key.
bool is_restricted_control_name(const std::string& name);

}  // namespace probing
