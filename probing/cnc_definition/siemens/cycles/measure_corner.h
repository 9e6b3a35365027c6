// The Siemens right-angled corner cycle (CYCLE961, three touches).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/corner_body.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

// The cycle is its own parameter store: it inherits corner_parameters, so the values last as long
// as the cycle does.
class siemens::cycles::measure_corner : public probe_cycle, public siemens_detail::corner_parameters {
public:
    measure_corner(const CycleCategory& category, bool outside);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_geometry) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

private:
    // Built anew for each call from this object, taken once as the cycle and once as its
    // parameters. The body is a temporary, so whatever must survive from one step to the next
    // belongs in the cycle or corner_parameters.
    siemens_detail::corner_body body() { return {*this, *this, false}; }
};

}  // namespace probing::cnc_definition
