// Record codes of the probing intermediate file and their names.
#pragma once

#include <string>

namespace probing {

// The name a record's header line carries: "Undefined_probe_nci_code" for 0, "unknown"
// for every code the table does not hold.
std::wstring probe_nci_code_name(int code);

}  // namespace probing
