/*
 * Checks the pick lists offered for a cycle's "geometry_selection": the ids, the value names
 * behind one id, and a description with its insertable text for every value. The tests read one
 * shared constant cycle and build smaller ones where they need other shapes. Ids go in as UTF-8
 * and come back as wide strings, so the expectations are wide literals. The geometry type decides
 * how many values an entry yields, and the expected sizes and positions follow from that.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/cycle_templates.h"
#include "probing/cnc_definition/custom_cycles/geometry_picks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cc = probing::cnc_definition::custom_cycles;
using cc::pick_item;
using custom_cycles_test::json;

namespace {

// Entry 5 repeats the id of entry 1 with another type, entry 6 has an empty id, and entry 7 one
// outside ASCII. The raw string leaves that escape to the JSON parser, which stores it as the two
// UTF-8 bytes C3 98. Positions further down count on this order.
const Json::Value cycle = json(R"({"geometry_selection": [
    {"num_id": 1, "geometry_id": "P1", "geometry_type": "point_geometry"},
    {"num_id": 2, "geometry_id": "L1", "geometry_type": "line_geometry"},
    {"num_id": 3, "geometry_id": "C1", "geometry_type": "circle_geometry"},
    {"num_id": 4, "geometry_id": "S1", "geometry_type": "surface_geometry"},
    {"num_id": 5, "geometry_id": "P1", "geometry_type": "circle_geometry"},
    {"num_id": 6, "geometry_id": "", "geometry_type": "point_geometry"},
    {"num_id": 7, "geometry_id": "Bohrung \u00d8", "geometry_type": "point_geometry"}]})");

// For lists in which the shown text and the inserted text are equal. The descriptions have two
// different texts and are written out as pairs.
std::vector<pick_item> same(std::initializer_list<const wchar_t*> texts)
{
    std::vector<pick_item> items;
    for (const wchar_t* text : texts)
        items.push_back({text, text});
    return items;
}

}  // namespace

TEST(GeometryPicks, IdsAreListedAsStoredInUtf8)
{
    EXPECT_EQ(cc::geometry_selection_ids(cycle),
              same({L"P1", L"L1", L"C1", L"S1", L"P1", L"", L"Bohrung \u00d8"}));
    EXPECT_TRUE(cc::geometry_selection_ids(json("{}")).empty());
    // A new cycle offers nothing.
    const Json::Value fresh = cc::make_cycle_from_template("C", "", "custom_geometry", "datum", json("{}"));
    EXPECT_TRUE(cc::geometry_selection_ids(fresh).empty());
    EXPECT_TRUE(cc::geometry_value_names(fresh, "").empty());
    EXPECT_TRUE(cc::geometry_value_descriptions(fresh).empty());
}

TEST(GeometryPicks, ValueNamesOfTheFirstRuleOfTheId)
{
    // "P1" gives the three names of the point and not the "diameter" of the circle that repeats
    // the id, so the first entry wins. Ids match exactly: another case or a trailing blank finds
    // nothing, while the empty id finds entry 6.
    const std::pair<std::string, std::vector<pick_item>> cases[] = {
        {"P1", same({L"x1", L"y1", L"z1"})},
        {"L1", same({L"x1", L"y1", L"z1", L"x2", L"y2", L"z2", L"cx", L"cy", L"cz"})},
        {"C1", same({L"x1", L"y1", L"z1", L"diameter"})},
        {"S1", {}},
        {"p1", {}},
        {"P1 ", {}},
        {"nowhere", {}},
        {"", same({L"x1", L"y1", L"z1"})},
        {"Bohrung \xc3\x98", same({L"x1", L"y1", L"z1"})},
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cc::geometry_value_names(cycle, id), expected);
    }
}

TEST(GeometryPicks, DescriptionsOfEveryValue)
{
    const Json::Value three = json(R"({"geometry_selection": [
        {"geometry_id": "P1", "geometry_type": "point_geometry"},
        {"geometry_id": "L1", "geometry_type": "line_geometry"},
        {"geometry_id": "X", "geometry_type": "Point_geometry"},
        {"geometry_id": "C1", "geometry_type": "circle_geometry"}]})");
    const std::vector<pick_item> descriptions = cc::geometry_value_descriptions(three);
    ASSERT_EQ(descriptions.size(), 16u);
    EXPECT_EQ(descriptions[0], (pick_item{L"Point Geometry (P1): x1", L"P1.x1"}));
    EXPECT_EQ(descriptions[2], (pick_item{L"Point Geometry (P1): z1", L"P1.z1"}));
    EXPECT_EQ(descriptions[3], (pick_item{L"Line Geometry (L1): x1", L"L1.x1"}));
    EXPECT_EQ(descriptions[9], (pick_item{L"Line Geometry (L1): cx", L"L1.cx"}));
    EXPECT_EQ(descriptions[11], (pick_item{L"Line Geometry (L1): cz", L"L1.cz"}));
    EXPECT_EQ(descriptions[12], (pick_item{L"Circle Geometry (C1): x1", L"C1.x1"}));
    EXPECT_EQ(descriptions[15], (pick_item{L"Circle Geometry (C1): diameter", L"C1.diameter"}));

    const std::vector<pick_item> all = cc::geometry_value_descriptions(cycle);
    // In the order of the entries; the surface adds nothing. The second "P1" therefore starts at 3
    // + 9 + 4 = 16 and the entry without an id at 20.
    EXPECT_EQ(all.size(), 3u + 9 + 4 + 4 + 3 + 3);
    EXPECT_EQ(all[16], (pick_item{L"Circle Geometry (P1): x1", L"P1.x1"}));
    EXPECT_EQ(all[20], (pick_item{L"Point Geometry (): x1", L".x1"}));
    EXPECT_EQ(all.back(), (pick_item{L"Point Geometry (Bohrung \u00d8): z1", L"Bohrung \u00d8.z1"}));
}

TEST(GeometryPicks, WrongTypesReadLeniently)
{
    const Json::Value odd = json(R"({"geometry_selection": [{"geometry_id": 7, "geometry_type": "point_geometry"},
                                                            {"geometry_id": ["a"], "geometry_type": 3}, "text"]})");
    // The number reads as its text, while an array and an entry that is no object give an empty id
    // but still keep their place in the list.
    EXPECT_EQ(cc::geometry_selection_ids(odd), same({L"7", L"", L""}));
    EXPECT_EQ(cc::geometry_value_names(odd, "7"), same({L"x1", L"y1", L"z1"}));
    // The three values of the first entry; the other two have no type that yields values.
    EXPECT_EQ(cc::geometry_value_descriptions(odd).size(), 3u);
    EXPECT_TRUE(cc::geometry_selection_ids(json(R"({"geometry_selection": "P1"})")).empty());
}
