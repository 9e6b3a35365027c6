// The inspection reports the Renishaw package offers as predefined custom outputs.
#pragma once

#include "probing/custom_log.h"

#include <vector>

namespace probing::third_party::renishaw {

// Eight reports named by their id: "POPEN", the report line, "PCLOS" on kinds 0 to 9 but
// haas, which prints the report line alone; none for okuma and any other kind.
std::vector<custom_log> default_custom_logs(int kind);

}  // namespace probing::third_party::renishaw
