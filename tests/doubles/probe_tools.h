// Probes in the host's tool library for tests.
#pragma once

#include <torvane/tool_library.h>

namespace probing::testing {

// Adds an assembly of that id with a mill tool "{00000001-0000-0000-0000-000000000002}" (the
// feed 500, the plunge rate 2000) to the tool library; what the library's Add answers.
bool add_probe_assembly(const Hvn::Tool::TlID& id);

}  // namespace probing::testing
