// TCH PROBE 1411 PROBING TWO CIRCLES: touches two picked holes or studs around their centres.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_1411 : public probe_cycle, public heidenhain_detail::two_position_settings {
public:
    static constexpr int cycle_number = 1411;
    static constexpr std::uint64_t parameter_list_length = 19;

    Cycle_TCH_PROBE_1411(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    std::uint64_t parameter_count;
    bool iso_dialect;
    heidenhain_detail::position_pair centers;   // Q1100 to Q1105
    cycle::parameter_ptr first_diameter;        // Q1116
    cycle::parameter_ptr second_diameter;       // Q1117
    cycle::parameter_ptr geometry_type;         // Q1115
    cycle::parameter_ptr touch_count;           // Q423
    cycle::parameter_ptr start_angle;           // Q325
    cycle::parameter_ptr angular_length;        // Q1119
};

}  // namespace probing::cnc_definition
