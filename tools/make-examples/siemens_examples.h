// The Siemens examples: documents on the Siemens post whose cycles are picked on the host
// entities of examples/sources/siemens.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes siemens_point.json, siemens_hole.json and siemens_calibration.json.
void make_siemens_examples(const std::filesystem::path& folder);

}  // namespace make_examples
