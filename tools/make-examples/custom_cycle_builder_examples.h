// The custom cycle builder's examples: documents with no operation whose scripts build a custom
// control (and one with a cycle) in the builder as a user does.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes custom_control_builder.json, custom_cycle_builder.json and
// custom_cycle_parameters_command.json and custom_cycle_preview_command.json on the Heidenhain
// base document.
void make_custom_cycle_builder_examples(const std::filesystem::path& folder);

}  // namespace make_examples
