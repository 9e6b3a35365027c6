// A toolpath with one open section and set feedrates, the trace lines it writes, and
// tables of expected moves.
#pragma once

#include "probing/output/toolpath.h"

#include <win32_standin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toolpath_testing {

using utility::vector_3d;

// The two feedrates differ, so a cycle that puts the wrong one on a move fails the comparison.
constexpr double feed = 800.0;
constexpr double measuring_feed = 120.0;

// One expected move: type, position and, by type, the touch direction or the arc centre.
struct move {
    // 1 is a rapid, 2 a linear move, 3 an arc and 4 a touch, matching the type of the toolpath
    // entities.
    int type;
    vector_3d position;
    // Compared for arcs and touches; for rapids and linear moves it stays zero and is not looked
    // at.
    vector_3d extra{};
    bool ccw = false;
};

inline move R(double x, double y, double z) { return {1, {x, y, z}}; }
inline move F(double x, double y, double z) { return {2, {x, y, z}}; }
inline move T(double x, double y, double z, double dx, double dy, double dz) { return {4, {x, y, z}, {dx, dy, dz}}; }
inline move A(double x, double y, double z, double cx, double cy, double cz, bool ccw)
{
    return {3, {x, y, z}, {cx, cy, cz}, ccw};
}

inline std::string text_of(const vector_3d& v)
{
    return "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ", " + std::to_string(v.z()) + ")";
}

inline void expect_vector(const vector_3d& actual, const vector_3d& expected, const std::string& what)
{
    // The text has six decimals, so vectors that differ by less can fail and still print alike.
    EXPECT_TRUE(actual == expected) << what << ": " << text_of(actual) << " instead of " << text_of(expected);
}

// The section holds exactly these moves with the fixture's feedrates.
inline void expect_moves(const toolpath::section& section, const std::vector<move>& expected)
{
    namespace te = probing::toolpath_entity;
    // A fatal check leaves this helper but not the calling test. It must come before the loop,
    // which indexes both lists by the expected size.
    ASSERT_EQ(section.entities.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const te::base& entity = *section.entities[i];
        // Fatal because the meaning of extra depends on the type.
        ASSERT_EQ(entity.type, expected[i].type);
        expect_vector(entity.position, expected[i].position, "position");
        if (const auto* linear = dynamic_cast<const te::linear*>(&entity)) {
            // Feedrates are compared exactly, so a test that uses other feedrates can't check its
            // moves with this helper.
            EXPECT_EQ(linear->feedrate, feed);
        }
        if (const auto* arc = dynamic_cast<const te::circular*>(&entity)) {
            expect_vector(arc->center, expected[i].extra, "centre");
            EXPECT_EQ(arc->ccw, expected[i].ccw);
            EXPECT_EQ(arc->feedrate, feed);
        }
        if (const auto* touch = dynamic_cast<const te::measurement*>(&entity)) {
            expect_vector(touch->direction, expected[i].extra, "direction");
            EXPECT_EQ(touch->feedrate, measuring_feed);
        }
    }
}

// Order counts, as does the number stored beside each position.
inline void expect_positions(const toolpath::positions& actual, const toolpath::positions& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        expect_vector(actual[i].first, expected[i].first, "position");
        EXPECT_EQ(actual[i].second, expected[i].second);
    }
}

inline std::vector<int> states_of(const toolpath::positions& recorded)
{
    std::vector<int> states;
    for (const auto& entry : recorded)
        states.push_back(entry.second);
    return states;
}

class ToolpathFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The debug output is shared between tests, so traces of an earlier test would otherwise
        // show up in this one.
        win32::clear_debug_output();
        path.feedrate = feed;
        path.meas_feedrate = measuring_feed;
        path.sections.emplace_back();
    }

    // Looks up the last section on each call, so after sections.emplace_back() it gives the new
    // one.
    const toolpath::section& moves() const { return path.sections.back(); }
    // Returns all text since the last clear, not just that of the latest call.
    static std::wstring traces() { return win32::debug_output(); }

    toolpath path;
};

}  // namespace toolpath_testing
