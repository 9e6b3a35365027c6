// The custom control example: a document on the post that names the delivered custom control
// shop_control, with a milling operation and a probing operation of the control's own cycle.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes shop_control_point.json.
void make_shop_control_examples(const std::filesystem::path& folder);

}  // namespace make_examples
