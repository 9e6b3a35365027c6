// Process-wide user switches and colour numbers, read from preferences.json.
#pragma once

#include <cstdint>

namespace probing::preferences {

extern bool show_only_lollipop_mills;
extern bool automatic_plane_selection;
extern bool use_wcs_origin;
extern bool generate_test_files;
extern bool load_settings_from_op;
extern std::uint8_t toolpath_inactive_color;
extern std::uint8_t toolpath_measuring_color;
extern std::uint8_t toolpath_transitioning_color;
extern std::uint8_t inspect_geometry_line_color;

void load();

}  // namespace probing::preferences
