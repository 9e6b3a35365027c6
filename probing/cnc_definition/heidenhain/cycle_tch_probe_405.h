// TCH PROBE 405 ROT IN C-AXIS: a rotation in the C axis from four touches inside a picked bore.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_405 : public probe_cycle {
public:
    static constexpr int cycle_number = 405;
    static constexpr std::uint64_t parameter_list_length = 10;

    Cycle_TCH_PROBE_405(std::uint64_t parameter_count, bool iso_dialect);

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
    heidenhain_detail::datum_members datum;  // Q321, Q322, Q261, Q260; no top point
    cycle::parameter_ptr q262;  // diameter
    cycle::parameter_ptr q325;  // starting angle
    cycle::parameter_ptr q247;  // stepping angle
    cycle::parameter_ptr q320;  // set-up clearance
    cycle::parameter_ptr q301;  // rise between the touches
};

}  // namespace probing::cnc_definition
