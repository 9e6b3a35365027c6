// TCH PROBE 431 MEASURE PLANE: three touches down the tool axis on a plane.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/measuring_plane_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::cnc_definition {

// Describes a plane by nine coordinates in one plane_members object, which the parameter,
// geometry, path and output hooks share. The object is filled by build_parameters, so that call
// comes before the other hooks.
class heidenhain::Cycle_TCH_PROBE_431 : public probe_cycle {
public:
    static constexpr int cycle_number = 431;
    // Nine coordinates plus Q320, Q260 and Q281; the last of these has no member in this class.
    static constexpr std::uint64_t parameter_list_length = 12;

    Cycle_TCH_PROBE_431(std::uint64_t parameter_count, bool iso_dialect);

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
    // Its coordinates are stored as X, Y, Z per point, so point n, counted from 0, starts at index
    // 3n.
    heidenhain_detail::plane_members plane;
    cycle::parameter_ptr setup_clearance;  // Q320
};

}  // namespace probing::cnc_definition
