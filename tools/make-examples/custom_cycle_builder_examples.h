// The custom cycle builder's example: a document with no operation whose script builds a custom
// control in the builder as a user does.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes custom_control_builder.json on the Heidenhain base document.
void make_custom_cycle_builder_examples(const std::filesystem::path& folder);

}  // namespace make_examples
