/*
 * Holds the fixed tables of category and strategy choices, hands them out as spans without
 * copying, and looks up a strategy's text by its key.
 */
#include "probing/custom_log_choices.h"

namespace probing {

namespace {

constexpr custom_log_choice categories[] = {
    {L"inspection", L"Workpiece Inspection"},
    {L"datum", L"Workpiece Datum"},
    {L"alignment", L"Workpiece Alignment"},
};

// The key and the shown text can differ in wording: ridge_id is shown as "Width Inside" and
// circle_od as "Diameter Outside".
constexpr custom_log_choice strategies[] = {
    {L"point_one_axis", L"Point One axis"},
    {L"point_at_angle", L"Point At Angle"},
    {L"edge_one_axis", L"Edge One axis"},
    {L"surface_point", L"Surface Point"},
    {L"ridge_id", L"Width Inside"},
    {L"ridge_od", L"Width Outside"},
    {L"ridge_id_at_angle", L"Width Inside At Angle"},
    {L"ridge_od_at_angle", L"Width Outside At Angle"},
    {L"corner_id", L"Corner Inside"},
    {L"corner_od", L"Corner Outside"},
    {L"rectangle_id", L"Rectangle Inside"},
    {L"rectangle_od", L"Rectangle Outside"},
    {L"circle_id", L"Diameter Inside"},
    {L"circle_od", L"Diameter Outside"},
    {L"circle_pair_id", L"Circle Pair Inside"},
    {L"circle_pair_od", L"Circle Pair Outside"},
    {L"plane_3_points", L"Plane"},
    {L"point_3d", L"Point 3D"},
    {L"custom_geometry", L"Custom Toolpath"},
    {L"undefined", L"No toolpath"},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for the whole run.
std::span<const custom_log_choice> custom_log_category_choices() { return categories; }
std::span<const custom_log_choice> custom_log_strategy_choices() { return strategies; }

std::wstring custom_log_strategy_text(const std::wstring& key)
{
    // Compares characters, not pointers, because key is a std::wstring. Case counts: "Point_3D"
    // finds nothing.
    for (const custom_log_choice& choice : strategies)
        if (key == choice.key)
            return choice.text;
    return {};
}

}  // namespace probing
