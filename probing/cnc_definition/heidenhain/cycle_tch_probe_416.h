// TCH PROBE 416 DATUM CIRCLE CENTER: a datum at the centre of a bolt-hole circle found from three holes.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_416 : public probe_cycle {
public:
    static constexpr int cycle_number = 416;
    static constexpr std::uint64_t parameter_list_length = 18;

    Cycle_TCH_PROBE_416(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    void on_meas_top_geometry_updated(bool picked) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    std::uint64_t parameter_count;
    bool iso_dialect;
    heidenhain_detail::datum_members datum;  // centre Q273, Q274
    cycle::parameter_ptr circle_diameter;  // Q262
    cycle::parameter_ptr angle_1;          // Q291
    cycle::parameter_ptr angle_2;          // Q292
    cycle::parameter_ptr angle_3;          // Q293
};

}  // namespace probing::cnc_definition
