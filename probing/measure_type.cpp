#include "probing/measure_type.h"

#include "utility/text.h"

namespace probing {

namespace {

struct measure_type_row {
    const wchar_t* key;
    int picture;  // 0: not in the key tables
};

constexpr measure_type_row rows[measure_type_count] = {
    {L"undefined", 1976},
    {L"point_tool_axis", 2023},
    {L"point_one_axis", 1972},
    {L"point_at_angle", 2031},
    {L"edge_one_axis", 1994},
    {L"ridge_id", 2024},
    {L"ridge_od", 2025},
    {L"ridge_id_at_angle", 2032},
    {L"ridge_od_at_angle", 2034},
    {L"corner_id", 1999},
    {L"corner_od", 2001},
    {L"rectangle_id", 2013},
    {L"rectangle_od", 2014},
    {L"rectangle_id_at_angle", 0},
    {L"rectangle_od_at_angle", 0},
    {L"circle_id", 2003},
    {L"circle_od", 2005},
    {L"bolt_hole_3_circles_id", 1978},
    {L"intersection_4_circles_id", 1983},
    {L"circle_pair_id", 2019},
    {L"circle_pair_od", 2020},
    {L"plane_3_points", 1970},
    {L"select_3_points", 1970},
    {L"surface_point", 1993},
    {L"pcd_id", 1983},
    {L"pcd_od", 1983},
    {L"contour", 26},
    {L"point_3d", 1972},
    {L"custom_geometry", 1972},
};

}  // namespace

const std::array<measure_type_entry, measure_type_count>& measure_type_keys() {
    static const auto table = [] {
        std::array<measure_type_entry, measure_type_count> keys;
        for (int value = 0; value < measure_type_count; ++value)
            keys[value] = {static_cast<measure_type>(value), rows[value].key};
        return keys;
    }();
    return table;
}

const std::map<std::wstring, measure_type>& measure_type_by_key() {
    static const auto table = [] {
        std::map<std::wstring, measure_type> map;
        for (int value = 0; value < measure_type_count; ++value)
            if (rows[value].picture != 0)
                map.emplace(rows[value].key, static_cast<measure_type>(value));
        return map;
    }();
    return table;
}

const std::map<std::wstring, int>& measure_type_image_by_key() {
    static const auto table = [] {
        std::map<std::wstring, int> map;
        for (const auto& row : rows)
            if (row.picture != 0)
                map.emplace(row.key, row.picture);
        return map;
    }();
    return table;
}

measure_type measure_type_of_key(const std::wstring& key) {
    const auto& map = measure_type_by_key();
    const auto found = map.find(key);
    return found == map.end() ? measure_type::undefined : found->second;
}

std::optional<int> measure_type_image_of_key(const std::wstring& key) {
    const auto& map = measure_type_image_by_key();
    const auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

const std::wstring& measure_type_key(measure_type type) {
    return measure_type_keys()[static_cast<int>(type)].second;
}

const std::vector<std::string>& builtin_control_names() {
    static const std::vector<std::string> names = {
        "brother", "fanuc",  "hurco",      "milltronics", "giddingslewis", "heidenhain",
        "haas",    "makino", "mazak",      "millplus",    "mitsubishi",    "okuma",
        "siemens", "doosan", "matsuura",   "kineticcontrol",
    };
    return names;
}

bool is_restricted_control_name(const std::string& name) {
    const std::string key = utility::to_snake_key(name);
    for (const auto& builtin : builtin_control_names())
        if (key.find(builtin) != std::string::npos)
            return true;
    return false;
}

}  // namespace probing
