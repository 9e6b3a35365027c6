// The KineticControl examples: documents on the KineticControl post whose cycles are picked on
// the host entities of examples/sources/kinetic_control.base.json and
// examples/sources/kinetic_control_boss.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes kinetic_control_web_point.json and kinetic_control_boss_corner_bore.json.
void make_kinetic_control_examples(const std::filesystem::path& folder);

}  // namespace make_examples
