// The Renishaw examples: the mill and mill-turn documents on a Fanuc control with the
// Renishaw macro package, their cycles picked on the host entities of
// examples/sources/probing_mill.base.json and probing_mill_turn.base.json, and the feature
// cycles' document on those of examples/sources/renishaw_features.base.json, the alignment
// cycles' on those of examples/sources/renishaw_alignment.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes probing_mill.json, probing_mill_turn.json, renishaw_features.json and
// renishaw_alignment.json.
void make_renishaw_examples(const std::filesystem::path& folder);

}  // namespace make_examples
