// CYCL DEF 393: the machine's centre-of-rotation measurement on a bore touched at four points,
// written as a Heidenhain cycle definition with seven Q parameters.
#pragma once

#include "probing/probe_cycle.h"

namespace probing::third_party::dmg_mori::hh_cycles {

class cycl_def_393_measure_center_of_rotation : public probe_cycle {
public:
    cycl_def_393_measure_center_of_rotation();

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    // Four touches at 0, 180, 90 and -90 degrees; false unless Q357 and Q355 are positive.
    bool on_generate_toolpath(toolpath& path) override;
    // Moves Q390 to Q392 by the plane offset, then writes the block.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    cycle::parameter_ptr q390, q391, q392, q393, q355, q357, q344;
};

}  // namespace probing::third_party::dmg_mori::hh_cycles
