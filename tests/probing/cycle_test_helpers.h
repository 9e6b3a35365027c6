// What the controller cycle tests share: the parameter list with its help keys, ticking
// results with variables, an empty toolpath builder and a picked ridge.
#pragma once

#include "tests/probing/output/toolpath_fixture.h"

#include "probing/geometry/point.h"
#include "probing/geometry/ridge.h"
#include "probing/probe_cycle.h"

#include <memory>
#include <string>
#include <vector>

namespace cycle_testing {

// The keys of the parameter list in order, each with its help image and text keys.
inline std::vector<std::wstring> keys_and_help(const probing::probe_cycle& cycle)
{
    std::vector<std::wstring> out;
    for (const auto& p : cycle.parameters)
        out.push_back(p->key + L"|" + p->help_image + L"|" + p->help_text);
    return out;
}

// Ticks the results with the keys, giving them #700, #701, ... in that order.
inline void tick(probing::probe_cycle& cycle, const std::vector<std::wstring>& keys)
{
    int variable = 700;
    for (const std::wstring& key : keys) {
        cycle.set_measurement_result_enabled(key, true);
        cycle.find_measurement_result(key)->value = L"#" + std::to_wstring(variable++);
    }
}

// A builder with the test feeds and one empty section.
inline toolpath builder()
{
    toolpath path;
    path.feedrate = toolpath_testing::feed;
    path.meas_feedrate = toolpath_testing::measuring_feed;
    path.sections.emplace_back();
    return path;
}

inline probing::geometry::point at(double x, double y, double z)
{
    probing::geometry::point p;
    p.set_actual({x, y, z});
    return p;
}

// A ridge 20 wide centred at (120, 30, -5), along Y or along X.
inline std::shared_ptr<probing::geometry::ridge> picked_ridge(bool along_y)
{
    auto ridge = std::make_shared<probing::geometry::ridge>();
    ridge->center = along_y ? probing::geometry::line(at(120, 10, -5), at(120, 50, -5))
                            : probing::geometry::line(at(100, 30, -5), at(140, 30, -5));
    ridge->width_actual = 20.0;
    return ridge;
}

}  // namespace cycle_testing
