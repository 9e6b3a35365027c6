// The base of the point cycles: the editing hooks, through the point body, and the
// feature-to-feature position. A point cycle gives its list, validation, touch and NC text.
#pragma once

#include "probing/extensions/renishaw_lathe/cycles/circle_body.h"
#include "probing/extensions/renishaw_lathe/cycles/lathe_cycle.h"

namespace probing::third_party::renishaw_lathe::cycles {

class point_cycle : public lathe_cycle {
public:
    void on_tool_list_tool_selected(int index) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_enabled_feature_to_feature(utility::vector_3d* reference = nullptr) override;

    circle_slots slots;

protected:
    using lathe_cycle::lathe_cycle;
};

}  // namespace probing::third_party::renishaw_lathe::cycles
