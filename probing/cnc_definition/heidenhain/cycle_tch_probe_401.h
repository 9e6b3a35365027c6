// TCH PROBE 401 ROT OF 2 HOLES: a rotation from the centres of two holes, each touched from
// inside through its centre.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_401 : public probe_cycle {
public:
    static constexpr int cycle_number = 401;
    static constexpr std::uint64_t parameter_list_length = 10;

    Cycle_TCH_PROBE_401(std::uint64_t parameter_count, bool iso_dialect);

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
    cycle::parameter_ptr q270;  // centre 2 x
    cycle::parameter_ptr q271;  // centre 2 y
    cycle::parameter_ptr q261;  // measuring height of both holes
    cycle::parameter_ptr q260;  // clearance height
};

}  // namespace probing::cnc_definition
