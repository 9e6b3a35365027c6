// The DMG MORI examples: a Fanuc document with the G320 width and point cycles and a
// Heidenhain document with CYCL DEF 393, picked on the host entities of their base documents.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes dmg_mori_fanuc.json and dmg_mori_heidenhain.json.
void make_dmg_mori_examples(const std::filesystem::path& folder);

}  // namespace make_examples
