// The posting example of the delivered custom control toolpath_cells.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes toolpath_cells_toolpath.json: the control's custom-geometry cycle on a picked circle
// and point.
void make_toolpath_cells_examples(const std::filesystem::path& folder);

}  // namespace make_examples
