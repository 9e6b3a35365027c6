// The files of the current machine group, and the probing section of its post file.
#pragma once

#include <cstdint>
#include <string>

struct PostFileInfo {
    std::int16_t kind = -1;  // 0 mill, 1 router, 2 lathe, 3 wire, 4 mill-turn, -1 unknown
    std::wstring machine_description;
    std::wstring machine_definition_path;
    std::wstring machine_definition_name;
    std::wstring control_definition_path;
    std::wstring control_definition_name;
    std::wstring post_path;
    std::wstring post_name;

    // Empties the seven texts.
    void clear();
    // Fills the record from the host's current machine group; false without one.
    bool read();
    // The probing section of the file at post_path, comment marks dropped; empty when none.
    std::wstring read_probing_section() const;
};
