// TCH PROBE 418 DATUM FROM 4 HOLES: a datum where the lines between four holes set crosswise cross.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/probe_cycle.h"

#include <array>
#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_418 : public probe_cycle {
public:
    static constexpr int cycle_number = 418;
    static constexpr std::uint64_t parameter_list_length = 19;

    Cycle_TCH_PROBE_418(std::uint64_t parameter_count, bool iso_dialect);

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
    // Hole centres, first and second axis: (Q268, Q269), (Q270, Q271), (Q316, Q317), (Q318, Q319).
    std::array<cycle::parameter_ptr, 8> hole_centers;
    cycle::parameter_ptr measuring_height;  // Q261
    cycle::parameter_ptr clearance_height;  // Q260
    heidenhain_detail::top_point_members top;
};

}  // namespace probing::cnc_definition
