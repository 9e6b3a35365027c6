/*
 * Translates between cycle names and fixed numbers. cycle_type_key() composes an ISO key, which
 * apply_identity() then hands to cycle_type_id(); the Heidenhain cycle has a table of its own.
 * Both lookups end in find_id(), which answers an unknown key with -1 instead of failing.
 */
#include "probing/extensions/dmg_mori/identity.h"

#include <map>

namespace probing::third_party::dmg_mori {

namespace identity_local {

int find_id(const std::map<std::wstring, int>& table, const std::wstring& key)
{
    const auto found = table.find(key);
    return found == table.end() ? -1 : found->second;
}

}  // namespace identity_local

std::wstring cycle_type_key(const std::wstring& stem, const CycleCategory& category)
{
    // The stem "width_inside" with a category key of "datum" gives "dmg_mori_width_inside_datum",
    // which cycle_type_id() turns into 10002.
    return L"dmg_mori_" + stem + L"_" + category.key;
}

int cycle_type_id(const std::wstring& key)
{
    // Built once, on the first call. Each inspection number is 10 above its datum or alignment
    // counterpart, as with 10002 and 10012. A new stem or category needs its full key here, or its
    // cycle gets the number -1.
    static const std::map<std::wstring, int> table = {
        {L"dmg_mori_angle_two_points_alignment", 10001},
        {L"dmg_mori_width_inside_datum", 10002},
        {L"dmg_mori_width_outside_datum", 10003},
        {L"dmg_mori_rectangle_inside_datum", 10004},
        {L"dmg_mori_rectangle_outside_datum", 10005},
        {L"dmg_mori_diameter_inside_datum", 10006},
        {L"dmg_mori_diameter_outside_datum", 10007},
        {L"dmg_mori_circle_segment_inside_datum", 10008},
        {L"dmg_mori_circle_segment_outside_datum", 10009},
        {L"dmg_mori_point_datum", 10010},
        {L"dmg_mori_angle_two_points_inspection", 10011},
        {L"dmg_mori_width_inside_inspection", 10012},
        {L"dmg_mori_width_outside_inspection", 10013},
        {L"dmg_mori_rectangle_inside_inspection", 10014},
        {L"dmg_mori_rectangle_outside_inspection", 10015},
        {L"dmg_mori_diameter_inside_inspection", 10016},
        {L"dmg_mori_diameter_outside_inspection", 10017},
        {L"dmg_mori_circle_segment_inside_inspection", 10018},
        {L"dmg_mori_circle_segment_outside_inspection", 10019},
        {L"dmg_mori_point_inspection", 10020},
    };
    return identity_local::find_id(table, key);
}

int hh_cycle_type_id(const std::wstring& key)
{
    static const std::map<std::wstring, int> table = {{L"dmg_mori_cycl_def_393", 11001}};
    return identity_local::find_id(table, key);
}

CycleCategory kinematic_calibration_category()
{
    return {L"kinematic_calibration", L"Kinematic Calibration", -1, L"", 2};
}

}  // namespace probing::third_party::dmg_mori
