// The host post processor's per-operation state lines: the lines it writes into the state
// file it hands an add-in before each of the operation's calls that read one (8-bit text).
// Kept by operation id; the document's operations give them as "post_state".
#pragma once

#include <string>
#include <vector>

namespace host {

// Empty when the operation has none; the post processor then writes its default.
const std::vector<std::string>& post_state_lines(int operation_id);
// An empty list removes the operation's lines.
void set_post_state_lines(int operation_id, std::vector<std::string> lines);

}  // namespace host
