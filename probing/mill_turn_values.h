// The mill-turn values of an operation, stored in the operation document as member "1000".
#pragma once

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace probing {

struct mill_turn_values {
    // The member name and each value's key are kept beside the values; the JSON uses them.
    std::string member_name = "1000";
    std::string suppress_probe_key = "suppress_probe";
    bool suppress_probe = false;
    std::string active_spindle_key = "active_spindle";
    int active_spindle = 0;
    std::string active_turret_key = "active_turret";
    int active_turret = 1;
    std::string work_type_key = "work_type";
    int work_type = 5;
    std::string axis_combo_key = "axis_combo";
    int axis_combo = 0;
    std::string axis_offset_key = "axis_offset";
    int axis_offset = 0;

    // Replaces the member whole and rewrites the document compactly; false for an empty buffer
    // or a text that does not parse.
    bool write_json(std::vector<char>& buffer) const;
    // Replaces the member whole in the document (an object afterwards).
    void write_json(Json::Value& root) const;
    // Takes the keys present in the member; nothing changes for an empty buffer or a text
    // that does not parse.
    void read_json(const std::vector<char>& buffer);
    // The same from a parsed document.
    void read_json(const Json::Value& root);

    bool operator==(const mill_turn_values&) const = default;
};

}  // namespace probing
