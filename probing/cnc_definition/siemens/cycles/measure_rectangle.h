// The Siemens rectangular pocket and spigot cycle (CYCLE977), at any angle in the XY plane.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/feature_parameters.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_rectangle : public probe_cycle, public siemens_detail::feature_parameters {
public:
    measure_rectangle(const CycleCategory& category, bool outside);

    // Datum and inspection lists; `size` and `length` are "rib_width" and "rib_height", or
    // "pocket_width" and "pocket_height".
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // Centre, heights and sizes of a picked rectangle. A fresh pick also settles its angle: the
    // one it holds in a frame whose Z axis is axis-aligned, else the turn of its lines; the
    // starting angle takes it when within ±45.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

private:
    bool outside() const;
};

}  // namespace probing::cnc_definition
