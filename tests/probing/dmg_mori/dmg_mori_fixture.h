// The DMG MORI tests: the record-mode writer of the Fanuc-style tests with the post's number
// formats pinned to "1 0", "1.4", "1.4", "1.4" and "1.8", the built-in English texts as the
// global translator's, and the message box and debug output recorders cleared.
#pragma once

#include "probing/iso/iso_fixture.h"

#include "app/settings.h"
#include "app/translator.h"

#include <win32_standin.h>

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

class DmgMoriFixture : public iso_test::IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
        win32::clear_debug_output();
        pin_formats();
    }

    void pin_formats()
    {
        const std::pair<const wchar_t*, int> formats[] = {
            {L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }

    // A fresh writer with the pinned formats.
    void restart()
    {
        fresh();
        pin_formats();
    }

    static ProbingAppSettings& settings() { return probing_app()->settings; }
};

}  // namespace dmg_mori_test

#include "probing/cnc_definition/fanuc.h"
#include "probing/probe_cycle.h"
#include "tests/probing/output/toolpath_fixture.h"
#include "probing/third_party/dmg_mori/extension.h"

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
