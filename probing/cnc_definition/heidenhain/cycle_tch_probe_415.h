// TCH PROBE 415 DATUM INSIDE CORNER: a datum at an inside corner from a start point and the corner number.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_415 : public probe_cycle {
public:
    static constexpr int cycle_number = 415;
    static constexpr std::uint64_t parameter_list_length = 19;

    Cycle_TCH_PROBE_415(std::uint64_t parameter_count, bool iso_dialect);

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
    heidenhain_detail::datum_members start;  // start point Q263, Q264, the heights and the top point
    cycle::parameter_ptr spacing_x;         // Q326
    cycle::parameter_ptr spacing_y;         // Q327
    cycle::parameter_ptr corner_number;     // Q308
    cycle::parameter_ptr setup_clearance;   // Q320
    cycle::parameter_ptr rise_between;      // Q301
};

}  // namespace probing::cnc_definition
