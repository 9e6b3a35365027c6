// TCH PROBE 419 DATUM IN ONE AXIS: a datum from one touch along X, Y or Z on a picked point.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/point_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_419 : public probe_cycle {
public:
    static constexpr int cycle_number = 419;
    static constexpr std::uint64_t parameter_list_length = 10;

    Cycle_TCH_PROBE_419(std::uint64_t parameter_count, bool iso_dialect);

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
    heidenhain_detail::point_members point;
};

}  // namespace probing::cnc_definition
