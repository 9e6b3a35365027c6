// The Marposs example: a lathe document on the Fanuc Marposs post whose cycles are picked on
// the host entities of examples/sources/marposs.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes marposs_fanuc_lathe.json.
void make_marposs_examples(const std::filesystem::path& folder);

}  // namespace make_examples
