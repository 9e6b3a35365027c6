// An Okuma controller made by the registry, its cycles made from its prototypes with a probe
// of radius 2, the shared cycle-output writer and a fresh label pool on the Okuma range 0 to
// 40000.
#pragma once

#include "tests/probing/cycle_output_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/okuma/cycle_support.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <memory>
#include <string>
#include <vector>

namespace okuma_test {

using probing::cnc_definition::okuma;
using utility::variant;

using cycle_test::joined;
using cycle_test::lines;

inline const lines probe_on = {"M130", "CALL,OO18"};
inline const lines probe_off = {"CALL,OO19", "M131"};


class fixture : public cycle_test::fixture {
protected:
    void SetUp() override
    {
        cycle_test::fixture::SetUp();
        probing::cnc_definition::posting_labels().reset(0, 40000);
        settings_ = {};
        settings_.post.control_name = L"Okuma_OSP";
        okuma_ = make_from_settings<okuma>();
        ASSERT_TRUE(okuma_);
    }

    // A working cycle of the prototype with the key, built for `app_type`, with a probe of
    // radius 2 and the transitioning feed 2000.
    template <class Cycle>
    std::shared_ptr<Cycle> cycle(const std::wstring& key, int app_type = 0)
    {
        auto made = working_cycle<Cycle>(okuma_, key, app_type);
        if (made) {
            made->operation_tool.diameter = 4.0;
            made->operation_tool.feedrate_transitioning = 2000.0;
        }
        return made;
    }

    // Sets the parameters with the keys, in order.
    static void set_values(probing::probe_cycle& cycle, std::initializer_list<std::pair<const wchar_t*, variant>> values)
    {
        for (const auto& [key, value] : values)
            set(cycle.find_parameter(key), value);
    }

    static std::vector<std::wstring> result_keys(const probing::probe_cycle& cycle)
    {
        std::vector<std::wstring> keys;
        for (const auto& result : cycle.measurement_results)
            keys.push_back(std::to_wstring(result->result_id) + L"|" + result->key + L"|" + result->label);
        return keys;
    }

    // Ticks the results with the keys, giving them VC50, VC51, ... in that order.
    static void tick(probing::probe_cycle& cycle, const std::vector<std::wstring>& keys)
    {
        int variable = 50;
        for (const std::wstring& key : keys) {
            cycle.set_measurement_result_enabled(key, true);
            cycle.find_measurement_result(key)->value = L"VC" + std::to_wstring(variable++);
        }
    }

    std::shared_ptr<okuma> okuma_;
};

}  // namespace okuma_test
