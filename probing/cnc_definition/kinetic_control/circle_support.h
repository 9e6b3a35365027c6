// What the four-point and three-point diameter cycles share: their parameters (a helper object
// each cycle holds), the geometry hooks on a picked circle, the toolpath about the centre and
// the output frame around their call lines.
#pragma once

#include "probing/cycle/parameter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class toolpath;

namespace probing {
class probe_cycle;
class probe_nci_writer;
namespace cnc_definition {
class base;
}
using cnc_definition_ptr = std::shared_ptr<cnc_definition::base>;
}  // namespace probing

namespace probing::cnc_definition::kinetic_control {

using cycle::parameter_ptr;

struct circle_parameters {
    parameter_ptr x_axis, y_axis, diameter, meas_height, safety_distance, clearance_height, probe_overtravel;
    parameter_ptr print_data, work_offset, datum_setpoint_x, datum_setpoint_y, tool_tolerance_zone_value;
    parameter_ptr width_tolerance;
};

// The thirteen results of both cycles, from the centre X setpoint to the probe error flag.
void set_circle_results(probe_cycle& cycle);
// X, Y and diameter (help keys of `program`, such as "O9814", and the side), nothing between
// them and the rest; the rest is appended by append_circle_parameters.
void begin_circle_parameters(probe_cycle& cycle, circle_parameters& p, const std::wstring& program, bool outside);
// The motion, datum and tolerance parameters after the cycle's own.
void append_circle_parameters(probe_cycle& cycle, circle_parameters& p, const cnc_definition_ptr& definition,
                              bool outside);

// Centre, heights and diameter from a picked circle; nothing for other geometry.
void circle_to_parameters(probe_cycle& cycle, const circle_parameters& p);
void parameters_to_circle(probe_cycle& cycle, const circle_parameters& p);
void parameter_to_circle(probe_cycle& cycle, const circle_parameters& p, int id);

// The touches at the angles; false with no moves when the clearance is not above the
// measuring height. Inside without safety the probe stays down and starts 0.49 D from the
// centre, else it approaches from the safety distance plus r.
bool circle_toolpath(const probe_cycle& cycle, const circle_parameters& p, bool outside, toolpath& path,
                     const std::vector<double>& angles);

// The protected moves, the call "o<" + stem + "-boss", "-hole-with-island" or "-hole" + ">
// call" with the head words, the diameter and the tail (the safety word `safety`, negated
// inside), the datum shift, the tolerance branch on #143 and the result lines.
void write_circle_output(probe_cycle& cycle, const circle_parameters& p, bool outside, probe_nci_writer& writer,
                         bool probe_on, bool probe_off, const std::wstring& stem, double safety,
                         const std::function<void()>& head);

}  // namespace probing::cnc_definition::kinetic_control
