/*
 * Translates between the names used in the probing section's XML and the keys of the settings
 * record. Constant tables of pairs hold the names, and look_up searches them in either direction,
 * so one table serves both reading and writing of categories and strategies. Languages need two
 * tables, because reading starts from lower-case names and writing gives capitalized ones. An
 * empty result means that the name is unknown.
 */
#include "probing/post/xml_names.h"

#include <utility>

namespace probing {

namespace {

using name_pair = std::pair<const wchar_t*, const wchar_t*>;

// The XML name stands first and the key second. Either side may be searched, so a new pair needs a
// key of its own unless it is meant for reading only.
constexpr name_pair categories[] = {
    {L"WorkpieceAlignment", L"alignment"},
    {L"WorkpieceDatum", L"datum"},
    {L"WorkpieceInspection", L"inspection"},
    {L"WorkpieceDetection", L"detection"},
};

// The two read-only corner point names come last, so that writing finds "PointToolAxis".
constexpr name_pair strategies[] = {
    {L"PointToolAxis", L"point_tool_axis"},
    {L"PointOneAxis", L"point_one_axis"},
    {L"PointAngle", L"point_at_angle"},
    {L"EdgeOneAxis", L"edge_one_axis"},
    {L"Ridge_ID", L"ridge_id"},
    {L"Ridge_OD", L"ridge_od"},
    {L"RidgeAngle_ID", L"ridge_id_at_angle"},
    {L"RidgeAngle_OD", L"ridge_od_at_angle"},
    {L"Corner_ID", L"corner_id"},
    {L"Corner_OD", L"corner_od"},
    {L"Rectangle_ID", L"rectangle_id"},
    {L"Rectangle_OD", L"rectangle_od"},
    {L"rectangle_id_at_angle", L"rectangle_id_at_angle"},
    {L"rectangle_od_at_angle", L"rectangle_od_at_angle"},
    {L"Circular_ID", L"circle_id"},
    {L"Circular_OD", L"circle_od"},
    {L"PCD_ID", L"pcd_id"},
    {L"PCD_OD", L"pcd_od"},
    {L"Center_3Holes", L"bolt_hole_3_circles_id"},
    {L"Center_4Holes", L"intersection_4_circles_id"},
    {L"Angle2Arcs_ID", L"circle_pair_id"},
    {L"Angle2Arcs_OD", L"circle_pair_od"},
    {L"Plane_3Points", L"plane_3_points"},
    {L"surface_point", L"surface_point"},
    {L"Point3D", L"point_3d"},
    {L"Contour", L"contour"},
    {L"CornerPoint_ID", L"point_tool_axis"},
    {L"CornerPoint_OD", L"point_tool_axis"},
};

// These names are in lower case, so callers lower the text first; "Deutsch" as it stands would not
// be found.
constexpr name_pair languages[] = {
    {L"english", L"en"}, {L"dansk", L"da"},     {L"deutsch", L"de"},
    {L"svenska", L"sv"}, {L"francais", L"fr"}, {L"russian", L"ru"},
};
constexpr name_pair language_names[] = {
    {L"en", L"English"}, {L"da", L"Dansk"},     {L"de", L"Deutsch"},
    {L"sv", L"Svenska"}, {L"fr", L"Francais"}, {L"ru", L"Russian"},
};

// The second of the first pair whose first (or, reversed, second) equals `text`.
template <std::size_t N>
std::wstring look_up(const name_pair (&table)[N], const std::wstring& text, bool reversed = false)
{
    // The first match wins, which gives the order of a table its meaning: "point_tool_axis" stands
    // in three strategy pairs, and the reversed search returns "PointToolAxis".
    for (const auto& [first, second] : table)
        if (text == (reversed ? second : first))
            return reversed ? first : second;
    return {};
}

}  // namespace

bool is_probing_root_name(const std::string& lower_name)
{
    return lower_name == "torvaneprobing" || lower_name == "torvane_probing" || lower_name == "quellorprobing" ||
           lower_name == "quellor_probing";
}

std::wstring category_key(const std::wstring& xml_name) { return look_up(categories, xml_name); }
std::wstring category_xml_name(const std::wstring& key) { return look_up(categories, key, true); }
// Strategies the XML has no name for stand under their own key, so that a limit to them survives
// a write and a read.
bool is_unnamed_strategy(const std::wstring& key)
{
    return key == L"undefined" || key == L"select_3_points" || key == L"custom_geometry";
}

std::wstring strategy_key(const std::wstring& xml_name)
{
    // The table is asked first, and only a name it lacks is checked against the unnamed keys.
    // "custom_geometry" thus comes back unchanged, while "circular_id" gives an empty text because
    // case counts.
    std::wstring key = look_up(strategies, xml_name);
    return key.empty() && is_unnamed_strategy(xml_name) ? xml_name : key;
}

std::wstring strategy_xml_name(const std::wstring& key)
{
    // Mirrors strategy_key, so an unnamed key is written as itself and read back as the same key.
    std::wstring name = look_up(strategies, key, true);
    return name.empty() && is_unnamed_strategy(key) ? key : name;
}
std::wstring language_code(const std::wstring& lower_name) { return look_up(languages, lower_name); }
std::wstring language_name(const std::wstring& lower_code) { return look_up(language_names, lower_code); }

}  // namespace probing
