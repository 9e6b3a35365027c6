// The named levels that hold the add-in's own entities.
#pragma once

#include <cstdint>

namespace probing::cam {

// The first level of the name; when there is none, the fixed number is named and hidden and
// returned: "PROBING DATA - DO NOT DELETE" 74627462, "Hidden Geometry" 74627463 and
// "Displayed Geometry" 74627464.
std::int32_t GetProbingDataLevel();
std::int32_t GetHiddenGeometryLevel();
std::int32_t GetDisplayedGeometryLevel();

}  // namespace probing::cam
