// TCH PROBE 427 MEASURE COORDINATE: one coordinate of a picked point, or of a point on a
// surface, touched along X, Y or Z and checked against its limits.
#pragma once

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/point_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <memory>

namespace probing::geometry {
class surface_point;
}

namespace probing::cnc_definition {

class heidenhain::Cycle_TCH_PROBE_427 : public probe_cycle {
public:
    static constexpr int cycle_number = 427;
    static constexpr std::uint64_t parameter_list_length = 14;

    Cycle_TCH_PROBE_427(std::uint64_t parameter_count, bool iso_dialect);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    // The point parameter of a measuring axis: Q264 for 2, Q261 for 3, Q263 for any other.
    const cycle::parameter_ptr& coordinate_on(int axis) const;

    std::uint64_t parameter_count;
    bool iso_dialect;
    heidenhain_detail::point_members point;  // Q263, Q264, Q261, Q320, Q260, Q272, Q267
    cycle::parameter_ptr minimum;            // Q289
    cycle::parameter_ptr maximum;            // Q288
    cycle::parameter_ptr tool;               // Q330

private:
    // The picked surface point of a surface operation; none for a picked point.
    std::shared_ptr<geometry::surface_point> picked_surface_point() const;
};

}  // namespace probing::cnc_definition
