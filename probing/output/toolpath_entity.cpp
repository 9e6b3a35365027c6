/*
 * Turns single moves into display points, tip points and JSON. The base versions suit moves that
 * store a ball centre; a measurement stores its target instead, so it overrides both point methods
 * to step back one radius against its direction. The derived to_json methods call the base one
 * first and then add their own fields.
 */
#include "probing/output/toolpath_entity.h"

#include "probing/output/probe_position.h"

#include <json/value.h>

namespace probing::toolpath_entity {
namespace {

Json::Value vector_json(const utility::vector_3d& v)
{
    Json::Value object(Json::objectValue);
    object["x"] = v.x();
    object["y"] = v.y();
    object["z"] = v.z();
    return object;
}

}  // namespace

utility::vector_3d base::display_point(double radius, double tip) const
{
    // Only whether tip is zero counts: 0.5 and 1 give the same point.
    return cam::ProbePosition(position, radius, tip != 0.0);
}

utility::vector_3d base::tip_point(double radius, double) const { return position + utility::vector_3d(0, 0, -radius); }

void base::to_json(Json::Value& object) const
{
    object["type"] = type;
    object["position"] = vector_json(position);
}

void linear::to_json(Json::Value& object) const
{
    base::to_json(object);
    object["feedrate"] = feedrate;
}

void circular::to_json(Json::Value& object) const
{
    base::to_json(object);
    object["center"] = vector_json(center);
    object["ccw"] = ccw;
    object["feedrate"] = feedrate;
}

utility::vector_3d measurement::display_point(double radius, double tip) const
{
    return cam::ProbePosition(position, radius, tip != 0.0) - direction * radius;
}

utility::vector_3d measurement::tip_point(double radius, double) const
{
    // For a target (10, 0, -5), direction (1, 0, 0) and radius 3 this gives (7, 0, -8).
    return position + utility::vector_3d(0, 0, -radius) - direction * radius;
}

void measurement::to_json(Json::Value& object) const
{
    base::to_json(object);
    object["direction"] = vector_json(direction);
    object["feedrate"] = feedrate;
}

}  // namespace probing::toolpath_entity
