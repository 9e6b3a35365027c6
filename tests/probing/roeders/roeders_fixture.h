// The Heidenhain output fixture with a Roeders controller, the number formats of the Roeders
// tests (coordinates "1.3t", reals "1.2t"), a probe tool of radius 3 and a builder whose
// calls the cycles' toolpaths are compared with.
#pragma once

#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"
#include "tests/probing/heidenhain/output_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/roeders.h"
#include "probing/cnc_definition/roeders/cycle_probe_point3d.h"
#include "probing/cnc_definition/roeders/cycle_probe_scinside.h"
#include "probing/cnc_definition/roeders/cycle_probe_sctdrills.h"
#include "probing/cnc_definition/roeders/cycle_probe_sdrill.h"
#include "probing/cnc_definition/roeders/cycle_probe_sline.h"
#include "probing/cnc_definition/roeders/cycle_probe_splane.h"
#include "probing/cnc_definition/roeders/cycle_probe_spoint.h"
#include "probing/cnc_definition/roeders/cycle_probe_spin.h"
#include "probing/cnc_definition/roeders/cycle_probe_srawblock.h"

#include <functional>
#include <string>
#include <vector>

namespace roeders_test {

using probing::cnc_definition::Roeders;
namespace roeders = probing::cnc_definition::roeders;

// A built cycle of the category with a probe of corner radius `radius` (diameter 6).
template <class Cycle>
std::shared_ptr<Cycle> built(std::shared_ptr<Cycle> (*make)(const CycleCategory&),
                             const CycleCategory& category = CycleCategory::alignment(), double radius = 3.0)
{
    auto cycle = make(category);
    cycle->build_parameters({}, {}, 0);
    cycle->operation_tool.diameter = 6.0;
    cycle->operation_tool.corner_radius = radius;
    return cycle;
}

// Sets the parameter of the key through its checks.
inline void set(const probing::probe_cycle& cycle, const std::wstring& key, const utility::variant& value)
{
    const auto parameter = cycle.find_parameter(key);
    ASSERT_TRUE(parameter) << std::string(key.begin(), key.end());
    parameter->set_value(value);
}

inline double value_of(const probing::probe_cycle& cycle, const std::wstring& key)
{
    return cycle.find_parameter(key)->value.to_double();
}

using key_values = std::initializer_list<std::pair<const wchar_t*, double>>;

inline void set_all(const probing::probe_cycle& cycle, key_values values)
{
    for (const auto& [key, v] : values)
        set(cycle, key, v);
}

inline void expect_values(const probing::probe_cycle& cycle, key_values values)
{
    for (const auto& [key, expected] : values)
        EXPECT_EQ(value_of(cycle, key), expected) << key;
}

// (id, key) of every parameter, in list order.
inline std::vector<std::pair<int, std::wstring>> parameter_list(const probing::probe_cycle& cycle)
{
    std::vector<std::pair<int, std::wstring>> out;
    for (const auto& p : cycle.parameters)
        out.emplace_back(p->id, p->key);
    return out;
}

// (id, key, label) of every result, each optional and off.
inline std::vector<std::tuple<int, std::wstring, std::wstring>> result_list(const probing::probe_cycle& cycle)
{
    std::vector<std::tuple<int, std::wstring, std::wstring>> out;
    for (const auto& r : cycle.measurement_results) {
        EXPECT_TRUE(r->optional) << std::string(r->key.begin(), r->key.end());
        EXPECT_FALSE(r->enabled) << std::string(r->key.begin(), r->key.end());
        out.emplace_back(r->result_id, r->key, r->label);
    }
    return out;
}

using heidenhain_datum_test::reference_path;

// The cycle's toolpath equals the moves `build` makes on a fresh builder.
inline void expect_toolpath(probing::probe_cycle& cycle, const std::function<bool(toolpath&)>& build)
{
    toolpath path = reference_path();
    ASSERT_TRUE(cycle.on_generate_toolpath(path));
    heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves(build));
}

// The cycle refuses without adding a move.
inline void expect_refused(probing::probe_cycle& cycle)
{
    toolpath path = reference_path();
    EXPECT_FALSE(cycle.on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

class RoedersOutput : public heidenhain_test::output_fixture {
protected:
    void SetUp() override
    {
        output_fixture::SetUp();
        const std::pair<const wchar_t*, int> formats[] = {{L"1 0", 1}, {L"1.3t", 2}, {L"1.3t", 3}, {L"1.2t", 4}};
        for (const auto& [text, id] : formats)
            writer_.number_formats.parse(text, id);
    }

    // The 9207 strings of the cycle's NC text, one text per line; a string after no blank (9203)
    // joins the one before it, so that an argument reads as one ("-S1=x10.000;y20.000;z-5.000;").
    std::vector<std::string> output_of(probing::probe_cycle& cycle)
    {
        EXPECT_TRUE(cycle.on_output_after_coordinates(writer_, false, false));
        std::vector<std::string> lines(1);
        bool no_space = false;
        for (const std::string& record : records()) {
            if (record.starts_with("9207 "))
                lines.back() += (lines.back().empty() || no_space ? "" : ",") + record.substr(record.find('|') + 1);
            else if (record.starts_with("9204 "))
                lines.emplace_back();
            no_space = record.starts_with("9203 ");
        }
        lines.pop_back();
        return lines;
    }
};

}  // namespace roeders_test
