// Operation kinds of host operations.
#pragma once

namespace probing::cam {

// -1 no such operation; 0 a tool-less host operation; 1 any other host operation;
// 2 cycle, 3 surface, 4 calibration, 5 tool-setter probing.
int GetOperationKind(int operation_id);

}  // namespace probing::cam
