// Process-wide user switches and host colour numbers, kept in preferences.json of the shared folder.
#pragma once

#include <cstdint>

namespace probing::preferences {

extern bool show_only_lollipop_mills;
extern bool automatic_plane_selection;
extern bool use_wcs_origin;
extern bool generate_test_files;
extern bool load_settings_from_op;
// "toolpath_colors"
extern std::uint8_t inactive;
extern std::uint8_t measuring;
extern std::uint8_t transitioning;
// "probing_inspect_colors"
extern std::uint8_t geometry_line;

// Each key present in the file replaces its value; a missing file, or a null member, keeps the
// current value. A file that does not read whole as one JSON object keeps every value and is
// named: "The preferences file PATH is not taken: WHY", once for each state of the file. A member of another JSON kind (a flag that is no boolean or
// number, a colour group that is no object, a colour that is no number) keeps it too and is
// named: "The preferences file PATH is not taken whole: "KEY" holds VALUE, not KIND", once for
// each state of the file.
void load();
// Replaces the file whole with all nine values; a write that fails keeps the old file and
// shows "Unable to save the preferences '<path>'". A file that does not read whole is never
// saved over: "The preferences file PATH is not saved over: WHY".
void save();

}  // namespace probing::preferences
