// A probing operation: the host operation that holds probing cycles.
#pragma once

#include "cam/cam_operation.h"

struct probing_cam_tool;
class toolpath;

namespace probing {

class operation : public cam::cam_operation {
public:
    using cam_operation::cam_operation;

    // Builds the toolpath of the operation's cycles; true on success.
    bool build_toolpath(probing_cam_tool& tool, toolpath& path);
};

}  // namespace probing
