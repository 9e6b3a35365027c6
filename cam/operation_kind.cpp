#include "cam/operation_kind.h"

namespace probing::cam {

// Host operations are not read yet.
int GetOperationKind(int) { return -1; }

}  // namespace probing::cam
