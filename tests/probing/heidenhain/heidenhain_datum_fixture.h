// What the datum cycle tests share: a built cycle, the identity and list checks of a class, and
// a comparison of the moves a cycle adds with the moves of the builder calls it should make.
#pragma once

#include "tests/probing/output/toolpath_fixture.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/output/toolpath_entity.h"
#include "probing/probe_cycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace heidenhain_datum_test {

template <class Cycle>
std::shared_ptr<Cycle> built(std::shared_ptr<Cycle> cycle)
{
    cycle->build_parameters({}, {}, 0);
    return cycle;
}

inline double value(const probing::cycle::parameter_ptr& p) { return p->value.to_double(); }

inline std::vector<int> ids_of(const probing::probe_cycle& cycle)
{
    std::vector<int> ids;
    for (const auto& parameter : cycle.parameters)
        ids.push_back(parameter->id);
    return ids;
}

using maker = std::function<std::shared_ptr<probing::probe_cycle>(std::uint64_t, bool)>;

struct identity {
    maker make;
    int number;
    const wchar_t* title;
    const wchar_t* category_key;
    probing::measure_type type;
    const wchar_t* type_key;
    int picture_id;
    const wchar_t* text_key;
};

// Names, keys, category, strategy and pictures in both dialects; the flags after a build.
inline void expect_identity(const identity& row, std::uint64_t count)
{
    for (const bool iso : {false, true}) {
        const std::wstring n = std::to_wstring(row.number);
        SCOPED_TRACE(n + (iso ? L" iso" : L""));
        const auto cycle = row.make(count, iso);
        const std::wstring name = (iso ? L"G" + n : L"TCH PROBE " + n) + L" " + row.title;
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->id, L"TCH_PROBE_" + n);
        EXPECT_EQ(cycle->display_name(), name);
        EXPECT_EQ(cycle->full_name(), name);
        EXPECT_EQ(cycle->category.key, row.category_key);
        EXPECT_EQ(cycle->strategy().first, row.type);
        EXPECT_EQ(cycle->strategy().second, row.type_key);
        EXPECT_EQ(cycle->help_image, L"IDB_TCH_PROBE_" + n + L"_CYCLE");
        EXPECT_EQ(cycle->picture_id(), row.picture_id);
        EXPECT_EQ(cycle->help_text, row.text_key);
        EXPECT_TRUE(cycle->parameters.empty());
        EXPECT_TRUE(cycle->build_parameters({}, {}, 0));
        EXPECT_TRUE(cycle->uses_plane);
        EXPECT_TRUE(cycle->output_after_coordinates);
        const auto copy = cycle->create_instance();
        EXPECT_EQ(copy->display_name(), name);
        EXPECT_TRUE(copy->parameters.empty());
        copy->build_parameters({}, {}, 0);
        EXPECT_EQ(ids_of(*copy), ids_of(*cycle));
    }
}

// The full list in order with its text keys and picture keys.
inline void expect_full_list(const maker& make, std::uint64_t length,
                             const std::vector<std::pair<int, std::wstring>>& entries)
{
    const auto cycle = make(length, false);
    cycle->build_parameters({}, {}, 0);
    ASSERT_EQ(cycle->parameters.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& p = cycle->parameters[i];
        SCOPED_TRACE(p->id);
        EXPECT_EQ(p->id, entries[i].first);
        EXPECT_EQ(p->help_text, entries[i].second);
        EXPECT_EQ(p->help_image, probing::heidenhain_detail::parameter_image(cycle->number, p->id));
    }
}

// Each member is the list's parameter of its number, or empty when the list lacks it.
inline void expect_bound(const probing::probe_cycle& cycle,
                         const std::vector<std::pair<int, probing::cycle::parameter_ptr>>& members)
{
    for (const auto& [q, member] : members) {
        SCOPED_TRACE(q);
        EXPECT_EQ(member, probing::heidenhain_detail::bind(cycle, q));
    }
}

// The values of the cycle's parameters by Q number.
inline std::map<int, utility::variant> values_of(const probing::probe_cycle& cycle)
{
    std::map<int, utility::variant> values;
    for (const auto& p : cycle.parameters)
        values[p->id] = p->value;
    return values;
}

// The written block: the header, then one line per parameter in list order.
inline void expect_block(const std::vector<std::string>& lines, const probing::probe_cycle& cycle,
                         const std::string& header)
{
    ASSERT_EQ(lines.size(), cycle.parameters.size() + 1);
    EXPECT_EQ(lines[0], header);
    for (std::size_t i = 0; i < cycle.parameters.size(); ++i) {
        const std::wstring& key = cycle.parameters[i]->key;
        EXPECT_TRUE(lines[i + 1].starts_with(std::string(key.begin(), key.end()) + ",")) << lines[i + 1];
    }
}

inline bool near(const utility::vector_3d& a, const utility::vector_3d& b)
{
    return std::fabs(a.x() - b.x()) <= 1e-9 && std::fabs(a.y() - b.y()) <= 1e-9 && std::fabs(a.z() - b.z()) <= 1e-9;
}

// The same moves: type, position, and touch direction or arc centre and turn, within 1e-9.
inline void expect_same_moves(const toolpath::section& got, const toolpath::section& want)
{
    namespace te = probing::toolpath_entity;
    ASSERT_EQ(got.entities.size(), want.entities.size());
    for (std::size_t i = 0; i < want.entities.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const te::base& g = *got.entities[i];
        const te::base& w = *want.entities[i];
        ASSERT_EQ(g.type, w.type);
        EXPECT_TRUE(near(g.position, w.position)) << toolpath_testing::text_of(g.position) << " instead of "
                                                   << toolpath_testing::text_of(w.position);
        if (const auto* touch = dynamic_cast<const te::measurement*>(&w)) {
            EXPECT_TRUE(near(dynamic_cast<const te::measurement&>(g).direction, touch->direction));
        }
        if (const auto* arc = dynamic_cast<const te::circular*>(&w)) {
            EXPECT_TRUE(near(dynamic_cast<const te::circular&>(g).center, arc->center));
            EXPECT_EQ(dynamic_cast<const te::circular&>(g).ccw, arc->ccw);
        }
    }
}

// A toolpath as the fixture's: its feedrates and one open section.
inline toolpath reference_path()
{
    toolpath path;
    path.feedrate = toolpath_testing::feed;
    path.meas_feedrate = toolpath_testing::measuring_feed;
    path.sections.emplace_back();
    return path;
}

class DatumTouches : public toolpath_testing::ToolpathFixture {
protected:
    void clear() { path.sections.back().entities.clear(); }
    // The moves of the cycle against the moves `expected` adds to a fresh toolpath.
    void expect_moves_of(const std::function<bool(toolpath&)>& expected)
    {
        toolpath reference = reference_path();
        ASSERT_TRUE(expected(reference));
        ASSERT_FALSE(reference.sections.back().entities.empty());
        expect_same_moves(moves(), reference.sections.back());
    }
};

}  // namespace heidenhain_datum_test
