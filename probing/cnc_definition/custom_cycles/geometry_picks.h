// The pick lists the custom toolpath windows offer from a cycle's "geometry_selection": the
// geometry ids, the value names of one geometry and a description of every value. Texts are
// UTF-8 in the cycle and wide in the items.
#pragma once

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// What a pick menu shows, and what choosing it inserts.
struct pick_item {
    std::wstring display;
    std::wstring value;
    bool operator==(const pick_item&) const = default;
};

// Every rule's "geometry_id" as both texts, in order, empty and repeated ids included.
std::vector<pick_item> geometry_selection_ids(const Json::Value& cycle);
// The value names of the first rule whose "geometry_id" is exactly the id, by its
// "geometry_type": a point's x1 y1 z1, a line's x1 y1 z1 x2 y2 z2 cx cy cz, a circle's x1 y1
// z1 diameter. Empty for an unknown id or type.
std::vector<pick_item> geometry_value_names(const Json::Value& cycle, const std::string& geometry_id);
// Every value of every rule: "Point Geometry (P1): x1" inserting "P1.x1", and so for
// "Line Geometry (" and "Circle Geometry ("; rules of another type give nothing.
std::vector<pick_item> geometry_value_descriptions(const Json::Value& cycle);

}  // namespace probing::cnc_definition::custom_cycles
