// The files of the current machine group, and the probing section of its post file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Ten misc values of one kind from the post's control sections; index i holds misc number i+1.
template <class Value>
struct misc_slots {
    std::array<std::wstring, 10> texts;  // labels
    std::array<std::wstring, 10> infos;
    std::array<Value, 10> values{};
    std::array<bool, 10> enabled{true, true, true, true, true, true, true, true, true, true};

    bool operator==(const misc_slots&) const = default;
};

struct PostFileInfo {
    std::int16_t kind = -1;  // 0 mill, 1 router, 2 lathe, 3 wire, 4 mill-turn, -1 unknown
    std::wstring machine_description;
    std::wstring machine_definition_path;
    std::wstring machine_definition_name;
    std::wstring control_definition_path;
    std::wstring control_definition_name;
    std::wstring post_path;
    std::wstring post_name;
    misc_slots<std::int32_t> misc_integer_slots;
    misc_slots<double> misc_real_slots;

    // Empties the seven texts; the kind and the misc slots stay.
    void clear();
    // Fills the record from the host's current machine group; false without one.
    bool read();
    // The probing section of the file at post_path, comment marks dropped; empty when none.
    std::wstring read_probing_section() const;

    bool operator==(const PostFileInfo&) const = default;
};
