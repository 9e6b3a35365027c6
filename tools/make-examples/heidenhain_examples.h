// The Heidenhain examples: documents on the Heidenhain TNC640 post whose cycles are picked on
// the host entities of examples/sources/heidenhain.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes heidenhain_rotation.json, heidenhain_datum.json and heidenhain_measuring.json, and
// heidenhain_hole_command.json, whose script creates its operation through the ribbon command,
// and heidenhain_custom_output.json on its own copy of the post, whose script creates the custom
// output its hole measurement enables.
void make_heidenhain_examples(const std::filesystem::path& folder);

}  // namespace make_examples
