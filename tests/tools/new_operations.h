// A new operation made on the operation panel of a scratch copy of a bundled example as a user
// makes it: the features its picks take, and the steps that choose the cycle and pick them.
#pragma once

#include <json/value.h>

#include <vector>

namespace new_operations {

// The features the picks take, added to the document: three points at Z-5 (901 to 903, the
// first two on one Y), two lines along X (911, 912), one along Y from the first's end (913), and
// a circle (921).
void add_features(Json::Value& document);

// The new cycle from its entry in the cycle menu, the pick of `entities` from the geometry
// tree's menu, Escape ending it.
Json::Value picked(const char* cycle, const char* pick, const std::vector<int>& entities);

}  // namespace new_operations
