// The Siemens hole and circular spigot cycle (CYCLE977).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/feature_parameters.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_circle : public probe_cycle, public siemens_detail::feature_parameters {
public:
    measure_circle(const CycleCategory& category, bool outside);

    // Datum, inspection and detection lists; `size` is "hole_diameter".
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // The centre, the heights and the diameter of a picked circle; never its start angle.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

private:
    bool outside() const;
};

}  // namespace probing::cnc_definition
