/*
 * Fills a probe tool record from the host's library, copies it and works out its effective radius.
 */
#include "cam/probing_cam_tool.h"

#include "cam/host_tools.h"

probing_cam_tool::probing_cam_tool(const Hvn::Tool::TlID& tool_id) : id(tool_id)
{
    if (const auto assembly = probing::cam::FindAssembly(tool_id))
        *this = probing::cam::MakeToolFromAssembly(assembly);
}

// The constant tag rules out a generated assignment, so a field added to the record must be added
// here too.
probing_cam_tool& probing_cam_tool::operator=(const probing_cam_tool& other)
{
    if (this == &other)
        return *this;
    id = other.id;
    name = other.name;
    slot = other.slot;
    tool_number = other.tool_number;
    head_number = other.head_number;
    diameter_offset_number = other.diameter_offset_number;
    length_offset_number = other.length_offset_number;
    diameter = other.diameter;
    corner_radius = other.corner_radius;
    stored_effective_radius = other.stored_effective_radius;
    feedrate_transitioning = other.feedrate_transitioning;
    feedrate_measuring = other.feedrate_measuring;
    spindle_direction = other.spindle_direction;
    tool_kind = other.tool_kind;
    return *this;
}

double probing_cam_tool::effective_radius() const
{
    // A stored 0 still hides the corner radius: with corner radius 1 and diameter 6 the result is
    // 3.
    const double radius = stored_effective_radius.value_or(corner_radius);
    return radius > 1e-9 ? radius : diameter / 2.0;
}
