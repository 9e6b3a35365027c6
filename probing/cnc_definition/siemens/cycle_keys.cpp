/*
 * Numbers the Siemens cycle keys and converts between a cycle's parts, its key and its id. The key
 * table is the only source: on first use the id map walks it in order and counts up from 50001, so
 * a key's place in the table decides its id. cycle_type_key composes a key from cycle number,
 * feature and category, and cycle_type_id looks such a key up in the map. Table and map are shared
 * statics that do not change once built.
 */
#include "probing/cnc_definition/siemens/cycle_keys.h"

#include "probing/cnc_definition/siemens.h"
#include "probing/cycle_category.h"

namespace probing::siemens_detail {

// The order of the entries is part of the contract. Inserting, removing or moving a key changes
// the id of every key behind it, so new keys belong at the end. The returned reference points to a
// static and can be kept without copying the table.
const std::vector<std::wstring>& cycle_key_table()
{
    // The table holds 65 keys, ids 50001 to 50065, in runs by category. The first 19 are the
    // alignment and datum keys, followed by the same 19 features as inspection keys from 50020.
    // The contour detection key stands alone at 50039, the 19 features return as detection keys
    // from 50040, and seven calibration keys start at 50059. The inside circle of cycle 977
    // therefore has 50011 for datum, 50030 for inspection and 50050 for detection.
    static const std::vector<std::wstring> keys = {L"siemens_998_angle_alignment",
                                                   L"siemens_998_plane_alignment",
                                                   L"siemens_977_width_inside_datum",
                                                   L"siemens_977_width_outside_datum",
                                                   L"siemens_977_width_angled_inside_datum",
                                                   L"siemens_977_width_angled_outside_datum",
                                                   L"siemens_977_rectangle_inside_datum",
                                                   L"siemens_977_rectangle_outside_datum",
                                                   L"siemens_977_rectangle_at_angle_inside_datum",
                                                   L"siemens_977_rectangle_at_angle_outside_datum",
                                                   L"siemens_977_circle_inside_datum",
                                                   L"siemens_977_circle_outside_datum",
                                                   L"siemens_979_circle_segment_inside_datum",
                                                   L"siemens_979_circle_segment_outside_datum",
                                                   L"siemens_978_point_datum",
                                                   L"siemens_961_corner_inside_datum",
                                                   L"siemens_961_corner_outside_datum",
                                                   L"siemens_961_corner_4_points_inside_datum",
                                                   L"siemens_961_corner_4_points_outside_datum",
                                                   L"siemens_998_angle_inspection",
                                                   L"siemens_998_plane_inspection",
                                                   L"siemens_977_width_inside_inspection",
                                                   L"siemens_977_width_outside_inspection",
                                                   L"siemens_977_width_angled_inside_inspection",
                                                   L"siemens_977_width_angled_outside_inspection",
                                                   L"siemens_977_rectangle_inside_inspection",
                                                   L"siemens_977_rectangle_outside_inspection",
                                                   L"siemens_977_rectangle_at_angle_inside_inspection",
                                                   L"siemens_977_rectangle_at_angle_outside_inspection",
                                                   L"siemens_977_circle_inside_inspection",
                                                   L"siemens_977_circle_outside_inspection",
                                                   L"siemens_979_circle_segment_inside_inspection",
                                                   L"siemens_979_circle_segment_outside_inspection",
                                                   L"siemens_978_point_inspection",
                                                   L"siemens_961_corner_inside_inspection",
                                                   L"siemens_961_corner_outside_inspection",
                                                   L"siemens_961_corner_4_points_inside_inspection",
                                                   L"siemens_961_corner_4_points_outside_inspection",
                                                   L"siemens_0_contour_detection",
                                                   L"siemens_998_angle_detection",
                                                   L"siemens_998_plane_detection",
                                                   L"siemens_977_width_inside_detection",
                                                   L"siemens_977_width_outside_detection",
                                                   L"siemens_977_width_angled_inside_detection",
                                                   L"siemens_977_width_angled_outside_detection",
                                                   L"siemens_977_rectangle_inside_detection",
                                                   L"siemens_977_rectangle_outside_detection",
                                                   L"siemens_977_rectangle_at_angle_inside_detection",
                                                   L"siemens_977_rectangle_at_angle_outside_detection",
                                                   L"siemens_977_circle_inside_detection",
                                                   L"siemens_977_circle_outside_detection",
                                                   L"siemens_979_circle_segment_inside_detection",
                                                   L"siemens_979_circle_segment_outside_detection",
                                                   L"siemens_978_point_detection",
                                                   L"siemens_961_corner_inside_detection",
                                                   L"siemens_961_corner_outside_detection",
                                                   L"siemens_961_corner_4_points_inside_detection",
                                                   L"siemens_961_corner_4_points_outside_detection",
                                                   L"siemens_973_length_calibration",
                                                   L"siemens_973_radius_on_surface_calibration",
                                                   L"siemens_973_groove_calibration",
                                                   L"siemens_976_length_on_surface_calibration",
                                                   L"siemens_976_radius_in_ring_calibration",
                                                   L"siemens_976_radius_and_length_on_sphere_calibration",
                                                   L"siemens_976_radius_on_edge_calibration"};
    return keys;
}

// Reverses the table into a map sorted by key text, so walking it does not give the keys in id
// order. Callers share the one const map and cannot add to it.
const std::map<std::wstring, int>& cycle_ids()
{
    // The lambda lets the map be filled in a loop and still be const. It runs once, on the first
    // call, and the language makes that initialisation happen only once even when threads arrive
    // together.
    static const std::map<std::wstring, int> ids = [] {
        std::map<std::wstring, int> built;
        // The id of the first table entry; the last of the 65 gets 50065.
        int id = 50001;
        // emplace does not replace an existing entry, but id++ runs either way. A key listed twice
        // would keep its first id and still use up a second number, so the keys behind it would
        // stay at 50001 plus their index.
        for (const std::wstring& key : cycle_key_table())
            built.emplace(key, id++);
        return built;
    }();
    return ids;
}

}  // namespace probing::siemens_detail

namespace probing::cnc_definition {

// Number 977, feature "circle_inside" and a category whose key is "datum" give
// "siemens_977_circle_inside_datum", which the table holds under 50011. The result is not checked
// against the table: an unlisted combination still gives a key, and only the id lookup shows that
// it is unknown.
std::wstring siemens::cycle_type_key(int number, const std::wstring& feature, const CycleCategory& category)
{
    // The number is written without padding, which is why the contour key with number 0 reads
    // "siemens_0_".
    return L"siemens_" + std::to_wstring(number) + L"_" + feature + L"_" + category.key;
}

// The key has to match exactly, including case. An unknown or empty key gives -1, which cannot be
// mistaken for an id because those start at 50001.
int siemens::cycle_type_id(const std::wstring& key)
{
    // Bound by reference, so a lookup does not copy the whole map.
    const auto& ids = siemens_detail::cycle_ids();
    // find leaves the shared map as it is, and an unknown key shows up as end() instead of
    // becoming a new entry.
    const auto found = ids.find(key);
    return found == ids.end() ? -1 : found->second;
}

// Null is tested first, so to_int is only reached for a value that is present. Null, 0 and 2 all
// give false.
bool siemens::value_is_one(const utility::variant& value) { return !value.is_null() && value.to_int() == 1; }

}  // namespace probing::cnc_definition
