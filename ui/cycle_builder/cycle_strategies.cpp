/*
 * Holds the table of strategy keys with their display texts and looks a text up by its key.
 */
#include "ui/cycle_builder/cycle_strategies.h"

namespace cycle_builder {

const std::vector<strategy_item>& cycle_strategies()
{
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const std::vector<strategy_item> items = {
        {"point_one_axis", L"Point One axis"},
        {"point_at_angle", L"Point At Angle"},
        {"edge_one_axis", L"Edge One axis"},
        {"ridge_id", L"Width Inside"},
        {"ridge_od", L"Width Outside"},
        {"ridge_id_at_angle", L"Width Inside At Angle"},
        {"ridge_od_at_angle", L"Width Outside At Angle"},
        {"corner_id", L"Corner Inside"},
        {"corner_od", L"Corner Outside"},
        {"rectangle_id", L"Rectangle Inside"},
        {"rectangle_od", L"Rectangle Outside"},
        {"circle_id", L"Diameter Inside"},
        {"circle_od", L"Diameter Outside"},
        {"circle_pair_id", L"Circle Pair Inside"},
        {"circle_pair_od", L"Circle Pair Outside"},
        {"plane_3_points", L"Plane"},
        {"point_3d", L"Point 3D"},
        {"custom_geometry", L"Custom Toolpath"},
        {"undefined", L"No toolpath"},
    };
    return items;
}

std::wstring strategy_text(const std::string& key)
{
    // The comparison is by characters and needs the whole key: "ridge_od" gives "Width Outside",
    // while "ridge" matches nothing and falls through to the empty text.
    for (const strategy_item& item : cycle_strategies())
        if (key == item.key)
            return item.text;
    return {};
}

}  // namespace cycle_builder
