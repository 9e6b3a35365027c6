// The probe tool record in JSON text: finding the record's member in a whole document.
#pragma once

#include <vector>

struct probing_cam_tool;

namespace probing {

// Fills the record from the root member named by its tag. False, the record unchanged, for an
// empty buffer, text that does not parse, or no such member. The text ends at the first zero
// byte.
bool load_tool_json(const std::vector<char>& buffer, probing_cam_tool& tool);

}  // namespace probing
