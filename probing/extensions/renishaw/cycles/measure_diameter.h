// A bore or a boss by four touches.
#pragma once

#include "probing/extensions/renishaw/cycles/circle_cycle.h"

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

class measure_diameter : public circle_cycle {
public:
    measure_diameter(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr fast_pre_positioning;

private:
    void write_measuring_block(const macro_call_writer& out, double zm) const;
};

}  // namespace probing::third_party::renishaw::cycles
