// TCH PROBE 414 DATUM OUTSIDE CORNER: a datum at an outside corner from two touches on each edge.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_414 : public probe_cycle {
public:
    static constexpr int cycle_number = 414;
    static constexpr std::uint64_t parameter_list_length = 20;

    Cycle_TCH_PROBE_414(std::uint64_t parameter_count, bool iso_dialect);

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
    cycle::parameter_ptr first_edge_x;      // Q263, first touch of the first edge
    cycle::parameter_ptr first_edge_y;      // Q264
    cycle::parameter_ptr first_spacing;     // Q326
    cycle::parameter_ptr second_edge_x;     // Q296, first touch of the second edge
    cycle::parameter_ptr second_edge_y;     // Q297
    cycle::parameter_ptr second_spacing;    // Q327
    cycle::parameter_ptr measuring_height;  // Q261
    cycle::parameter_ptr setup_clearance;   // Q320
    cycle::parameter_ptr clearance_height;  // Q260
    cycle::parameter_ptr rise_between;      // Q301
    heidenhain_detail::top_point_members top;
};

}  // namespace probing::cnc_definition
