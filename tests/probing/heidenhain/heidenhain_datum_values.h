// Values for the datum cycle tests: parameters set by id, a picked point, and the check that
// the output shift moves exactly the parameters it should.
#pragma once

#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"

#include "probing/geometry/point.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace heidenhain_datum_test {

// Ids and text keys of the run Q305, Q331, Q332, Q303, Q381 to Q384, Q333 that the datum lists share.
inline std::vector<std::pair<int, std::wstring>> datum_output_texts()
{
    return {{305, L"generic_no_in_table_text"},      {331, L"generic_datum_setpoint_text"},
            {332, L"generic_datum_setpoint_text"},   {303, L"generic_meas_value_transfer_text"},
            {381, L"generic_probe_in_ts_axis_text"}, {382, L"generic_meas_top_x_text"},
            {383, L"generic_meas_top_y_text"},       {384, L"generic_meas_top_z_text"},
            {333, L"generic_datum_setpoint_text"}};
}

// The cycle's own entries followed by the shared run and then `after`.
inline std::vector<std::pair<int, std::wstring>> with_datum_output(std::vector<std::pair<int, std::wstring>> own,
                                                                   const std::vector<std::pair<int, std::wstring>>& after = {})
{
    const auto run = datum_output_texts();
    own.insert(own.end(), run.begin(), run.end());
    own.insert(own.end(), after.begin(), after.end());
    return own;
}

// Sets the parameter with the id, when the cycle has one.
inline void set(const probing::probe_cycle& cycle, int id, const utility::variant& v)
{
    for (const auto& parameter : cycle.parameters)
        if (parameter->id == id)
            parameter->set_value(v);
}

inline std::shared_ptr<probing::geometry::point> picked_point(const utility::vector_3d& position)
{
    auto point = probing::geometry::make_point();
    point->set_actual(position);
    return point;
}

// Sets every parameter with a range to 1, then the `preset` values; a zero shift changes
// nothing, and after the shift (1, 2, 3) the ids of `moved` hold 1 plus the component of the
// axis given while all others are unchanged.
inline void expect_shift(probing::probe_cycle& cycle, const std::map<int, int>& moved,
                         const std::map<int, utility::variant>& preset = {})
{
    for (const auto& p : cycle.parameters)
        if (p->options.empty() && p->value_kind != 6)
            p->set_value(preset.count(p->id) ? preset.at(p->id) : utility::variant(1.0));
    std::vector<utility::variant> before;
    for (const auto& p : cycle.parameters)
        before.push_back(p->value);
    EXPECT_TRUE(cycle.on_prepare_output());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(cycle.parameters[i]->value, before[i]) << cycle.parameters[i]->id;
    cycle.tool_plane_offset = {1, 2, 3};
    EXPECT_TRUE(cycle.on_prepare_output());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& p = cycle.parameters[i];
        SCOPED_TRACE(p->id);
        if (const auto found = moved.find(p->id); found != moved.end())
            EXPECT_EQ(p->value.to_double(), 2.0 + found->second);
        else
            EXPECT_EQ(p->value, before[i]);
    }
}

}  // namespace heidenhain_datum_test
