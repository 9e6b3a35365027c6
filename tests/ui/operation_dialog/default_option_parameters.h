// Parameters for the default options list on the double point cycle: with its own two, five
// shown parameters and a hidden one, none of them marked as saved as default.
#pragma once

#include "probing/probe_cycle.h"

#include <memory>

inline void give_default_option_parameters(probing::probe_cycle& cycle)
{
    using probing::cycle::parameter;
    auto add = [&](int id, const wchar_t* key, const utility::variant& value, const probing::cycle::parameter_state& state) {
        cycle.add_parameter(std::make_shared<parameter>(id, key, key, value, probing::cycle::limits::unbounded(), 2,
                                                        state, L"", L"", false));
    };
    add(3, L"feed_distance", 5.5, probing::cycle::state_default);
    add(4, L"hidden_offset", 1.0, probing::cycle::state_hidden);
    add(5, L"approach", 12.0, probing::cycle::state_default);
    add(6, L"retract", 0.25, probing::cycle::state_default);
    for (const auto& p : cycle.parameters) p->saved_as_default = false;
}
