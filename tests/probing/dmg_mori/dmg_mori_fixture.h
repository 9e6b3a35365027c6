// The DMG MORI tests: the record-mode writer of the Fanuc-style tests with the post's number
// formats pinned to "1 0", "1.4", "1.4", "1.4" and "1.8", the built-in English texts as the
// global translator's, and the message box and debug output recorders cleared.
#pragma once

#include "probing/iso/pinned_iso_fixture.h"

namespace dmg_mori_test {

using iso_test::eol;
using iso_test::joined;
using iso_test::line;
using iso_test::seq;
using iso_test::str;
using utility::variant;

inline std::string code(int number)
{
    return std::to_string(number) + " unknown|";
}

class DmgMoriFixture : public iso_test::PinnedIsoFixture {};

}  // namespace dmg_mori_test

#include "probing/cnc_definition/fanuc.h"
#include "probing/probe_cycle.h"
#include "tests/probing/output/toolpath_fixture.h"
#include "probing/extensions/dmg_mori/extension.h"

namespace dmg_mori_test {

// A fanuc controller with the package attached by hand, and a cycle of the class initialised
// for it; the probe tool has radius `radius` and the feed 500.
class DmgMoriCycleFixture : public DmgMoriFixture {
protected:
    void SetUp() override
    {
        DmgMoriFixture::SetUp();
        controller = std::make_shared<probing::cnc_definition::fanuc>();
        package = std::make_shared<probing::third_party::dmg_mori::extension>();
        package->cnc_definition_ = controller;
    }

    template <class Cycle, class... Arguments>
    std::shared_ptr<Cycle> make(int app_type, double radius, Arguments... arguments)
    {
        auto cycle = std::make_shared<Cycle>(arguments...);
        EXPECT_TRUE(cycle->initialise(controller, package, app_type));
        cycle->operation_tool.corner_radius = radius;
        cycle->operation_tool.feedrate_transitioning = 500.0;
        return cycle;
    }

    // Sets each value through the parameter check; fails for a refused one.
    static void set_values(probing::probe_cycle& cycle,
                           std::initializer_list<std::pair<const wchar_t*, variant>> values)
    {
        for (const auto& [key, value] : values) {
            const auto p = cycle.find_parameter(key);
            ASSERT_TRUE(p) << key;
            ASSERT_TRUE(p->is_allowed(value)) << key;
            p->set_value(value);
        }
    }

    // One open section with the feedrates of the toolpath tests.
    static void open(toolpath& path)
    {
        path.feedrate = toolpath_testing::feed;
        path.meas_feedrate = toolpath_testing::measuring_feed;
        path.sections.emplace_back();
    }

    static double real_of(const probing::cycle::parameter_ptr& p) { return p->value.to_double(); }

    static std::vector<std::wstring> keys_of(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> keys;
        for (const auto& p : cycle.parameters)
            keys.push_back(p->key);
        return keys;
    }

    static std::vector<std::string> probe_on() { return joined({{code(9750)}, line({"M46"}), line({"M144"}), {code(9751)}}); }
    static std::vector<std::string> probe_off() { return joined({{code(9752)}, line({"M145"}), {code(9753)}}); }

    std::shared_ptr<probing::cnc_definition::fanuc> controller;
    std::shared_ptr<probing::third_party::dmg_mori::extension> package;
};

}  // namespace dmg_mori_test
