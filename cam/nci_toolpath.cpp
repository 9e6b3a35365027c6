#include "cam/nci_toolpath.h"

namespace probing::cam {

// The NCI store does not exist yet.
bool WriteProbingNci(int, const toolpath&) { return false; }

}  // namespace probing::cam
