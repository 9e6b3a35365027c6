// Display names of host operation types.
#pragma once

#include <string>

namespace probing::cam {

// "Contour", "Drill", "Pocket", "Manual Entry (<first line of the name>)" and the other
// names of the known types; "Torvane Operation" for another type or a missing record.
std::wstring GetOperationTypeName(int operation_id);

}  // namespace probing::cam
