// The example of the custom control the cycle builder example makes: a document on the post
// that names the delivered control gauge_cell_cycles, with a milling operation and a probing
// operation of the control's "Bore Depth" cycle.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes gauge_cell_cycles_point.json.
void make_gauge_cell_cycles_examples(const std::filesystem::path& folder);

}  // namespace make_examples
