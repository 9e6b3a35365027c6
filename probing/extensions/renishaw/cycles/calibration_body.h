// What the probe calibrations share: the B and K words of the controls that fold them into one
// program, and the one body of the three stylus calibrations on a reference circle.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"

#include <memory>
#include <vector>

class toolpath;
namespace probing {
class probe_cycle;
class probe_nci_writer;
namespace cnc_definition {
class base;
}
}  // namespace probing

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

using cycle::parameter_ptr;

// The probe's diameter as B and the mode as K, on the kinds that fold the calibrations.
void write_calibration_mode(const macro_call_writer& out, const probe_cycle& cycle, int mode);

// One member of the stylus family.
struct stylus_family {
    program_of_kind program;
    int mode;
    // The radius and vector calibrations: the work offset row, its check and its S word.
    bool with_work_offset;
    std::vector<double> angles;
};

// The touch angles: 0, 180, 90 and -90 degrees; the vector calibration adds eight between.
std::vector<double> four_touches();
std::vector<double> twelve_touches();

class stylus_calibration_body {
public:
    explicit stylus_calibration_body(stylus_family family);

    void build(probe_cycle& cycle, const std::shared_ptr<cnc_definition::base>& definition);
    void parameters_updated(const probe_cycle& cycle) const;
    void parameter_input(const probe_cycle& cycle, int id) const;
    void geometry_updated(const probe_cycle& cycle) const;
    bool generate_toolpath(const probe_cycle& cycle, toolpath& path) const;
    bool prepare_output(const probe_cycle& cycle) const;
    bool output(probe_cycle& cycle, probe_nci_writer& writer, bool probe_on, bool probe_off) const;

    const stylus_family family;
    parameter_ptr x_axis;
    parameter_ptr y_axis;
    parameter_ptr diameter;
    parameter_ptr meas_height;
    parameter_ptr safety_distance;
    parameter_ptr clearance_height;
    parameter_ptr work_offset;

private:
    static bool outside(const probe_cycle& cycle);
    // The inside variant with the safety distance off lowers the probe into the circle first.
    bool goes_down_first(const probe_cycle& cycle) const;
};

}  // namespace probing::third_party::renishaw::cycles
