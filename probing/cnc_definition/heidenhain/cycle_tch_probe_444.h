// TCH PROBE 444 MEASURE 3D POINT: one point of a surface touched along its normal. The
// picked line runs from the approach point (Q581 to Q583) to the nominal point.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cycle/parameter.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_444 : public probe_cycle {
public:
    static constexpr int cycle_number = 444;
    static constexpr std::uint64_t parameter_list_length = 10;

    Cycle_TCH_PROBE_444(std::uint64_t parameter_count, bool iso_dialect);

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
    cycle::parameter_ptr nominal_x;          // Q263
    cycle::parameter_ptr nominal_y;          // Q264
    cycle::parameter_ptr nominal_z;          // Q294
    cycle::parameter_ptr start_x;            // Q581
    cycle::parameter_ptr start_y;            // Q582
    cycle::parameter_ptr start_z;            // Q583
    cycle::parameter_ptr distance;           // Q320, from the nominal point to the start
    cycle::parameter_ptr clearance_height;   // Q260

private:
    utility::vector_3d nominal() const;
    utility::vector_3d start() const;
};

}  // namespace probing::cnc_definition
