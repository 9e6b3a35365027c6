// The point cycle: one touch along X, Y or Z measured with one CALL OO10, and in a datum
// cycle the CALL OO20 of that axis. Surface probing works on a surface point, cycle probing
// on a point.
#pragma once

#include "probing/cnc_definition/okuma/cycle_support.h"

namespace probing::cnc_definition {

class okuma::cycles::measure_point : public probe_cycle {
public:
    explicit measure_point(const CycleCategory& category);

    // The strategy follows `app_type`: 1 surface probing, else cycle probing.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // False, refused by name, for an X or Y touch the frame takes off the machine's axes.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr x, y, measuring_axis, direction, measuring_height, safety_distance, clearance_height, overtravel;
    parameter_ptr permissible_error, ignore_excessive_error, work_offset, setpoint;
};

}  // namespace probing::cnc_definition
