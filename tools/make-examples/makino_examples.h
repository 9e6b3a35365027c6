// The Makino example: a document on the Makino post whose cycles are picked on the host
// entities of examples/sources/makino.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes makino_bore_web.json.
void make_makino_examples(const std::filesystem::path& folder);

}  // namespace make_examples
