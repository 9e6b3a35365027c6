// The Okuma example: a document on the Okuma OSP post whose cycles are picked on the host
// entities of examples/sources/okuma.base.json.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes okuma_osp.json.
void make_okuma_examples(const std::filesystem::path& folder);

}  // namespace make_examples
