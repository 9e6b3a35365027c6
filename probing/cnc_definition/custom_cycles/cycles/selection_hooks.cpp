#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/geometry/custom_geometry.h"
#include "utility/text.h"

#include <windows.h>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

// The texts of the keys of each entry of a list; entries that are no object or have an
// array or object field are passed over.
std::vector<std::vector<std::string>> entry_texts(const Json::Value& list, std::initializer_list<const char*> keys)
{
    std::vector<std::vector<std::string>> out;
    for (const Json::Value* entry : elements(list)) {
        if (!entry->isObject())
            continue;
        std::vector<std::string> texts;
        for (const char* key : keys) {
            if (!member_has_text_form(*entry, key))
                break;
            texts.push_back(member_text(*entry, key));
        }
        if (texts.size() == keys.size())
            out.push_back(std::move(texts));
    }
    return out;
}

std::vector<geometry::geometry_link> links_of(const Json::Value& list)
{
    std::vector<geometry::geometry_link> links;
    for (const auto& texts : entry_texts(list, {"parameter", "geometry_value", "geometry_id"}))
        links.push_back({texts[2], texts[1], texts[0]});
    return links;
}

}  // namespace

void custom_cycle::on_tool_list_tool_selected(int)
{
    const std::shared_ptr<cycle::parameter> tool_offset = find_parameter(L"tool_offset");
    if (!tool_offset)
        return;
    const bool length = cycle::is_axis_z(find_parameter(L"meas_axis_3d")) && !find_parameter(L"angle");
    tool_offset->set_value(length ? tool_list_tool.length_offset_number : tool_list_tool.diameter_offset_number);
}

void custom_cycle::on_validation_changed(int condition, int)
{
    if (!member_bool(cycle_json, "auto_tool_offset") || condition != cycle::remachining_condition)
        return;
    if (const std::shared_ptr<cycle::parameter> tool_offset = find_parameter(L"tool_offset")) {
        const int action = validation.entries[cycle::remachining_condition].action;
        tool_offset->automatic = action == cycle::goto_group_action || action == cycle::goto_operation_action;
    }
}

void custom_cycle::on_geometry_set()
{
    const std::shared_ptr<geometry::custom_geometry> custom = geometry::as_custom_geometry(geometry_);
    if (strategy_.first != measure_type::custom_geometry || !custom)
        return;
    custom->selection.clear();
    for (const auto& texts : entry_texts(member(cycle_json, "geometry_selection"), {"geometry_type", "geometry_id"}))
        custom->selection.push_back({texts[0], texts[1]});
    custom->assign_selection();
    custom->links_geo_to_param = links_of(member(cycle_json, "geometry_link_geo_to_param"));
    custom->links_param_to_geo = links_of(member(cycle_json, "geometry_link_param_to_geo"));
    const Json::Value& tool_plane = member(cycle_json, "tool_plane");
    custom->align_frame(member_wide_text(tool_plane, "alignment"));
    custom->set_plane_policy(member_wide_text(tool_plane, "plane_policy"));
    custom->toolpath_info = member_wide_text(cycle_json, "toolpath_info");
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
