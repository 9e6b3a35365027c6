// The body of the corner cycles in two and three axes; a cycle of the pair gives its identity
// and whether it is the 3-D corner (whose Z setpoint the 2-D corner leaves empty).
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/blum/cycles/corner_body.h"

namespace probing::third_party::blum::cycles {

class corner_cycle : public probe_cycle {
public:
    ~corner_cycle() override;

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    detail::parameter_ptr x_axis_corner;
    detail::parameter_ptr y_axis_corner;
    detail::parameter_ptr z_axis_corner;
    detail::parameter_ptr corner;
    detail::parameter_ptr safety_distance;
    detail::parameter_ptr clearance_height;
    detail::parameter_ptr work_offset;
    detail::parameter_ptr datum_setpoint_x;
    detail::parameter_ptr datum_setpoint_y;
    detail::parameter_ptr position_tolerance;
    detail::parameter_ptr datum_setpoint_z;  // the 3-D corner's, empty in the 2-D corner

protected:
    explicit corner_cycle(bool three_d) : three_d_(three_d) {}

private:
    detail::corner_slots slots();

    bool three_d_;
};

}  // namespace probing::third_party::blum::cycles
