// TCH PROBE 430 MEAS. BOLT HOLE CIRCLE: centre and diameter of a circle of three holes.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

// Holds the setup of a three-hole circle measurement as handles to Q parameters, and overrides the
// probe_cycle hooks that build the list, follow edits and picks, generate the path and write the
// block. The constructor takes only a parameter count and a dialect flag, so it receives no values
// for the handles.
class heidenhain::Cycle_TCH_PROBE_430 : public probe_cycle {
public:
    static constexpr int cycle_number = 430;
    // Larger than the eleven handles below, so a list of this length has entries without a member
    // of their own.
    static constexpr std::uint64_t parameter_list_length = 15;

    Cycle_TCH_PROBE_430(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    std::uint64_t parameter_count;
    bool iso_dialect;
    cycle::parameter_ptr center_x;           // Q273
    cycle::parameter_ptr center_y;           // Q274
    cycle::parameter_ptr diameter;           // Q262
    // Each angle fixes one hole together with centre and diameter: diameter 80 and angle 90 put
    // the hole 40 above the centre in Y.
    cycle::parameter_ptr angle_1;            // Q291
    cycle::parameter_ptr angle_2;            // Q292
    cycle::parameter_ptr angle_3;            // Q293
    cycle::parameter_ptr measuring_height;   // Q261
    cycle::parameter_ptr clearance_height;   // Q260
    // The numbers run against the order of the limits: Q289 is the lower one and Q288 the upper,
    // so binding them in numeric order would swap them.
    cycle::parameter_ptr minimum;            // Q289
    cycle::parameter_ptr maximum;            // Q288
    cycle::parameter_ptr tool;               // Q330
};

}  // namespace probing::cnc_definition
