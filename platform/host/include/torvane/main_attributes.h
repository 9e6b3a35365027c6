// The host's current colour, level and attributes, given to the entities it creates.
#pragma once

#include <torvane/records.h>

#include <cstdint>

// Defaults (also after host::reset_geometry): colour 0, level 0, attributes all zero.
extern unsigned char main_color;
extern std::int32_t main_level;
extern attributes main_attrib;
