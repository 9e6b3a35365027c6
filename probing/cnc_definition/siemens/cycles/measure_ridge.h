// The Siemens groove and rib cycle (CYCLE977), at any angle in the XY plane.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/feature_parameters.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_ridge : public probe_cycle, public siemens_detail::feature_parameters {
public:
    measure_ridge(const CycleCategory& category, bool outside);

    // Datum, inspection and detection lists; `size` is "rib_width" or "groove_width".
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // Centre, heights and width of a picked ridge; a fresh pick also takes its angle (kept
    // when outside ±45) and measures across it.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

private:
    bool outside() const;
};

}  // namespace probing::cnc_definition
