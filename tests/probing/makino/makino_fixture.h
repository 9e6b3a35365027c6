// A Makino controller made by the registry, its cycles made from its prototypes, a probe and
// a writer whose records go to a file of the test's own folder, with the formats pinned to
// "1 0" (integer) and "1.4" (coordinate, angle, real).
#pragma once

#include "tests/probing/cycle_output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/makino.h"
#include "probing/cnc_definition/makino/cycle_support.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace makino_test {

using probing::cnc_definition::makino;
using utility::variant;

using cycle_test::joined;
using cycle_test::lines;

inline const lines probe_on = {"G65,P9738"};
inline const lines probe_off = {"G65,P9739"};


// What follows the probe-off block.
inline lines after_probe_off(const lines& all)
{
    const auto off = std::find(all.begin(), all.end(), "G65,P9739");
    return off == all.end() ? lines{} : lines(off + 1, all.end());
}

class fixture : public cycle_test::fixture {
protected:
    void SetUp() override
    {
        cycle_test::fixture::SetUp();
        writer_.translator.builtin_table.emplace(L"Actual: Width", L"Actual: Width");
        settings_.post.control_name = L"Makino";
        make_controller();
    }

    // Again from the settings, as posting does after a change.
    void make_controller()
    {
        makino_ = make_from_settings<makino>();
        ASSERT_TRUE(makino_);
    }

    // A working cycle of the prototype with the key, built for `app_type`, with the probe of
    // diameter 6 and the given corner radius and the transitioning feed 2000.
    template <class Cycle>
    std::shared_ptr<Cycle> cycle(const std::wstring& key, double corner_radius = 0.0, int app_type = 0)
    {
        auto made = working_cycle<Cycle>(makino_, key, app_type);
        if (made) {
            made->operation_tool.diameter = 6.0;
            made->operation_tool.corner_radius = corner_radius;
            made->operation_tool.feedrate_transitioning = 2000.0;
        }
        return made;
    }

    static std::vector<int> result_ids(const probing::probe_cycle& cycle)
    {
        std::vector<int> ids;
        for (const auto& result : cycle.measurement_results)
            ids.push_back(result->result_id);
        return ids;
    }

    std::shared_ptr<makino> makino_;
};

}  // namespace makino_test
