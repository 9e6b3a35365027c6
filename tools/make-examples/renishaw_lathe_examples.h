// The Renishaw lathe examples: lathe documents on the Fanuc and the Siemens "Y-Axis - HMI"
// Renishaw lathe posts whose diameter cycles are picked on the arcs of
// examples/sources/renishaw_lathe.base.json and renishaw_lathe_siemens.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes renishaw_lathe_fanuc.json and renishaw_lathe_siemens_hmi.json.
void make_renishaw_lathe_examples(const std::filesystem::path& folder);

}  // namespace make_examples
