// The Roeders example: a document on the Roeders RMS6 post whose PROBE command cycles are
// picked on the host entities of examples/sources/roeders.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes roeders_rms6.json.
void make_roeders_examples(const std::filesystem::path& folder);

}  // namespace make_examples
