// The Siemens hole segment and circular segment spigot cycle: three or four touches spread
// over an arc (CYCLE979).
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycles/feature_parameters.h"
#include "probing/probe_cycle.h"

#include <memory>

namespace probing::cnc_definition {

class siemens::cycles::measure_circle_segment : public probe_cycle, public siemens_detail::feature_parameters {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    // Datum 15, inspection 23, detection 12 parameters; `size` is "hole_diameter" and
    // `use_dimensional_tolerance_for_tool_offset` only in inspection.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    // Centre, heights, diameter, start angle, and the increment that spreads the points over
    // the picked sweep: its ends for an arc, evenly for a full circle.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

private:
    bool outside() const;
    // The points' count, or one fewer on an arc: the increments the sweep spans.
    int increments_in_sweep() const;
    void write_call(siemens::cycle_writer& nc);
};

}  // namespace probing::cnc_definition
