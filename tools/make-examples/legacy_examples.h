// The legacy example: a Heidenhain TNC640 document whose probing operation is stored the way
// earlier versions of the add-in stored it.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes legacy_heidenhain.json.
void make_legacy_examples(const std::filesystem::path& folder);

}  // namespace make_examples
