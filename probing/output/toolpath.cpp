/*
 * Writes a toolpath as nested JSON and finds the point where its display starts. The toolpath
 * hands each section an empty object to fill, and the section does the same for its entities,
 * whose virtual to_json adds the fields of that kind of move.
 */
#include "probing/output/toolpath.h"

#include "probing/output/probe_position.h"

#include <json/value.h>

void toolpath::section::add_entity(std::shared_ptr<probing::toolpath_entity::base> entity)
{
    entities.push_back(std::move(entity));
}

void toolpath::section::to_json(Json::Value& object) const
{
    object["section_id"] = section_id;
    object["plane_id"] = plane_id;
    object["wcs_id"] = wcs_id;
    object["is_active"] = is_active;
    Json::Value& list = object["entities"];
    for (const auto& entity : entities) {
        Json::Value item(Json::objectValue);
        entity->to_json(item);
        list.append(item);
    }
}

void toolpath::to_json(Json::Value& object) const
{
    object["feedrate"] = feedrate;
    object["meas_feedrate"] = meas_feedrate;
    // Assigning an array first makes a toolpath without sections give [] where a bare operator[]
    // would leave null.
    Json::Value& list = object["sections"] = Json::Value(Json::arrayValue);
    for (const section& part : sections) {
        Json::Value item(Json::objectValue);
        part.to_json(item);
        list.append(item);
    }
}

utility::vector_3d toolpath::first_display_point() const
{
    if (sections.empty())
        return {};
    const section& first = sections.front();
    // The same test as in section::draw, so a point comes back only for a section that would be
    // drawn.
    if (first.entities.size() < 2 || first.plane_id < 0)
        return {};
    return first.entities.front()->display_point(first.tool.effective_radius(),
                                                 probing::cam::application_tip_value());
}
