// Probe tool records made from the host's tool library, and the tools of the machine group.
#pragma once

#include "cam/probing_cam_tool.h"

#include <torvane/tool_library.h>

#include <memory>
#include <vector>

namespace probing::cam {

// A clone of the library's assembly with that id, or null.
std::shared_ptr<Hvn::Tool::TlAssembly> FindAssembly(const Hvn::Tool::TlID& id);
// The record of an assembly's mill tool; the default record without one.
probing_cam_tool MakeToolFromAssembly(const std::shared_ptr<Hvn::Tool::TlAssembly>& assembly);
// The record of a lathe tool whose main holder has type 0, 3, 50 or 53 (diameter: the insert's
// inscribed circle) or 2 or 52 (the insert's width); the default record for another type.
probing_cam_tool MakeToolFromLatheTool(const std::shared_ptr<Hvn::Tool::TlToolLathe>& tool);
probing_cam_tool MakeToolFromLTool(const std::shared_ptr<Hvn::Tool::ILTool>& tool);
// The tools of the current machine group whose host tool type is in `types` (every tool for an
// empty list), sorted by tool number, then by name.
std::vector<probing_cam_tool> CollectTools(const std::vector<int>& types);
// The first collected tool with that number; the default record when none has it.
probing_cam_tool FindToolByNumber(int tool_number);
// True while the application's control kind is a lathe kind (2 or 4).
bool LatheControlKind();
// Lets the user edit the assembly in the host's tool system; true when accepted.
bool EditToolAssembly(const std::shared_ptr<Hvn::Tool::TlAssembly>& assembly);

}  // namespace probing::cam
