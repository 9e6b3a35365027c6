// The MillPlus examples: documents on the MillPlus V600 post whose cycles are picked on the
// host entities of examples/sources/millplus.base.json and millplus_pattern.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes millplus_datum_inspection.json and millplus_pattern.json.
void make_millplus_examples(const std::filesystem::path& folder);

}  // namespace make_examples
