// The probe tool of an operation.
#pragma once

#include <string>

struct probing_cam_tool {
    std::string key = "probing_cam_tool";
    std::wstring name;
    int slot = -1;
    int tool_number = 0;
    int head_number = -1;
    int diameter_offset_number = 0;
    int length_offset_number = 0;
    double diameter = 0;
    double radius = 0;
    double transition_feed = 0;
    double measuring_feed = 0;
    int spindle_direction = 0;
    int kind = -1;
};
