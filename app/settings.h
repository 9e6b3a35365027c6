// Everything the add-in takes from the current machine group's post processor.
#pragma once

#include "probing/custom_log.h"
#include "probing/post/post_file_info.h"

#include <cstdint>
#include <string>
#include <vector>

struct PostSettings {
    std::wstring control_name;
    std::wstring control_sub_name;
    std::wstring control_version;
    std::uint32_t tool_call_type = 0;  // 0 by number, 1 by name, 2 number as name

    void reset();
};

struct ProbingAppSettings {
    double version = 0;
    std::string name = "probing_app_settings";
    PostFileInfo files;
    PostSettings post;
    std::uint32_t restart_id_min = 1999000;
    std::uint32_t restart_id_max = 1999999;
    std::vector<std::wstring> custom_extensions;

    ProbingAppSettings();
    void reset();
    void assign(const ProbingAppSettings& other);

    // Resets the record and reads the probing section of the current machine group's post.
    bool load_from_post();
    // Parses a probing section (UTF-8) into the record; false when it is not XML.
    bool read_xml(const std::string& text);
};
