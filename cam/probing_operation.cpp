#include "cam/probing_operation.h"

namespace probing {

// No cycles can be held yet, so there is nothing to build.
bool operation::build_toolpath(probing_cam_tool&, toolpath&) { return false; }

}  // namespace probing
