// TCH PROBE 402 ROT OF 2 STUDS: a rotation from the centres of two studs, each touched from
// outside at its own measuring height.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_402 : public probe_cycle {
public:
    static constexpr int cycle_number = 402;
    static constexpr std::uint64_t parameter_list_length = 15;

    Cycle_TCH_PROBE_402(std::uint64_t parameter_count, bool iso_dialect);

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
    cycle::parameter_ptr q268;  // centre 1 x
    cycle::parameter_ptr q269;  // centre 1 y
    cycle::parameter_ptr q313;  // diameter 1
    cycle::parameter_ptr q261;  // measuring height 1
    cycle::parameter_ptr q270;  // centre 2 x
    cycle::parameter_ptr q271;  // centre 2 y
    cycle::parameter_ptr q314;  // diameter 2
    cycle::parameter_ptr q315;  // measuring height 2
    cycle::parameter_ptr q320;  // set-up clearance
    cycle::parameter_ptr q260;  // clearance height
    cycle::parameter_ptr q301;  // rise between the studs
};

}  // namespace probing::cnc_definition
