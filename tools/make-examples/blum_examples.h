// The Blum example: a Fanuc document with the package's angle alignment, a datum point and an
// inspection point, picked on the host entities of its base document.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes blum_fanuc.json and blum_fanuc_features.json.
void make_blum_examples(const std::filesystem::path& folder);

}  // namespace make_examples
