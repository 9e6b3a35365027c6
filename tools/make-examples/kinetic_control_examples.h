// The KineticControl example: a document on the KineticControl post whose cycles are picked on
// the host entities of examples/sources/kinetic_control.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes kinetic_control_web_point.json.
void make_kinetic_control_examples(const std::filesystem::path& folder);

}  // namespace make_examples
