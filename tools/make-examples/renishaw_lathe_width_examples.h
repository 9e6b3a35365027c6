// The Renishaw lathe width example: a lathe document on the Fanuc_Renishaw lathe post whose
// width and rectangle cycles are picked on the host entities of
// examples/sources/renishaw_fanuc_lathe.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes renishaw_fanuc_lathe.json.
void make_renishaw_lathe_width_examples(const std::filesystem::path& folder);

}  // namespace make_examples
