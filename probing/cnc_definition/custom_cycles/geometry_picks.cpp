#include "probing/cnc_definition/custom_cycles/geometry_picks.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"

#include <json/value.h>

#include <span>

namespace probing::cnc_definition::custom_cycles {

namespace {

struct geometry_type {
    const char* key;
    const wchar_t* caption;
    std::span<const wchar_t* const> values;
};

const wchar_t* const point_values[] = {L"x1", L"y1", L"z1"};
const wchar_t* const line_values[] = {L"x1", L"y1", L"z1", L"x2", L"y2", L"z2", L"cx", L"cy", L"cz"};
const wchar_t* const circle_values[] = {L"x1", L"y1", L"z1", L"diameter"};

const geometry_type geometry_types[] = {
    {"point_geometry", L"Point Geometry (", point_values},
    {"line_geometry", L"Line Geometry (", line_values},
    {"circle_geometry", L"Circle Geometry (", circle_values},
};

// The type of the rule; null for another type.
const geometry_type* type_of(const Json::Value& rule)
{
    const std::string key = member_text(rule, "geometry_type");
    for (const geometry_type& type : geometry_types)
        if (key == type.key)
            return &type;
    return nullptr;
}

std::vector<const Json::Value*> rules(const Json::Value& cycle)
{
    return elements(member(cycle, "geometry_selection"));
}

}  // namespace

std::vector<pick_item> geometry_selection_ids(const Json::Value& cycle)
{
    std::vector<pick_item> items;
    for (const Json::Value* rule : rules(cycle)) {
        const std::wstring id = member_wide_text(*rule, "geometry_id");
        items.push_back({id, id});
    }
    return items;
}

std::vector<pick_item> geometry_value_names(const Json::Value& cycle, const std::string& geometry_id)
{
    std::vector<pick_item> items;
    for (const Json::Value* rule : rules(cycle)) {
        if (member_text(*rule, "geometry_id") != geometry_id)
            continue;
        if (const geometry_type* type = type_of(*rule))
            for (const wchar_t* name : type->values)
                items.push_back({name, name});
        break;
    }
    return items;
}

std::vector<pick_item> geometry_value_descriptions(const Json::Value& cycle)
{
    std::vector<pick_item> items;
    for (const Json::Value* rule : rules(cycle)) {
        const geometry_type* type = type_of(*rule);
        if (!type)
            continue;
        const std::wstring id = member_wide_text(*rule, "geometry_id");
        for (const wchar_t* name : type->values)
            items.push_back({type->caption + id + L"): " + name, id + L"." + name});
    }
    return items;
}

}  // namespace probing::cnc_definition::custom_cycles
