// The probe tool of an operation: the add-in's copy of one tool of the host's tool library.
#pragma once

#include <torvane/tool_library.h>

#include <optional>
#include <string>

namespace Json {
class Value;
}

struct probing_cam_tool {
    // The record's fixed name; copies keep it, assignments never change it.
    const std::string tag = "probing_cam_tool";
    // The assembly's id for a mill tool, the lathe tool's otherwise; empty: no tool.
    Hvn::Tool::TlID id = Hvn::Tool::TlID::EmptyID;
    std::wstring name;
    int slot = -1;
    int tool_number = 0;
    int head_number = -1;             // the tool station
    int diameter_offset_number = 0;   // lathe: tool offset number
    int length_offset_number = 0;     // lathe: back offset number
    double diameter = 0;              // lathe: insert inscribed-circle diameter or width
    double corner_radius = 0;         // a probe's stylus radius
    double feedrate_transitioning = 0;
    double feedrate_measuring = 0;
    int spindle_direction = 0;        // the host's value, 0 clockwise; lathe tools -1
    int tool_kind = -1;               // 2 mill tool of an assembly, 1 lathe tool, -1 none
    // The effective radius as stored data gave it, kept beside the corner radius so that both
    // are saved as they were read; none for a tool taken from the library.
    std::optional<double> stored_effective_radius;

    probing_cam_tool() = default;
    // The record of the host assembly with that id; the defaults with that id when the library
    // has none.
    explicit probing_cam_tool(const Hvn::Tool::TlID& tool_id);
    probing_cam_tool(const probing_cam_tool&) = default;
    probing_cam_tool(probing_cam_tool&&) = default;
    // Copy every field but the tag.
    probing_cam_tool& operator=(const probing_cam_tool& other);
    probing_cam_tool& operator=(probing_cam_tool&& other) { return *this = static_cast<const probing_cam_tool&>(other); }

    // The stored effective radius (or else the corner radius) when above 1e-9, else half the
    // diameter.
    double effective_radius() const;

    // The record's JSON object (its thirteen members); both always answer true.
    bool to_json(Json::Value& object) const;
    bool from_json(const Json::Value& object);
};
