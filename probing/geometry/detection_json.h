// The "detection" member of the geometries that keep detection points.
#pragma once

#include "probing/geometry/point.h"

#include <json/value.h>

#include <vector>

namespace probing::geometry {

// An array of {"point", "state"} objects in list order; null for an empty list.
Json::Value detection_to_json(const std::vector<detection_point>& list);
// Appends the entries of an array (or the members of an object); anything else adds nothing.
void append_detection_from_json(const Json::Value& value, std::vector<detection_point>& list);

}  // namespace probing::geometry
