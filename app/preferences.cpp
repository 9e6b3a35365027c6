#include "app/preferences.h"

namespace probing::preferences {

bool show_only_lollipop_mills = true;
bool automatic_plane_selection = false;
bool use_wcs_origin = true;
bool generate_test_files = false;
bool load_settings_from_op = false;
std::uint8_t toolpath_inactive_color = 8;
std::uint8_t toolpath_measuring_color = 1;
std::uint8_t toolpath_transitioning_color = 14;
std::uint8_t inspect_geometry_line_color = 11;

// There is no shared folder to read preferences.json from yet: the values stay.
void load() {}

}  // namespace probing::preferences
