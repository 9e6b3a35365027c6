// The example whose script edits a custom-geometry cycle's action rules in the cycle editor.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes custom_toolpath_builder.json on the Heidenhain base document.
void make_custom_toolpath_examples(const std::filesystem::path& folder);

}  // namespace make_examples
