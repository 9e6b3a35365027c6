// The two controller blocks a Marposs cycle writes after its measuring call: the work-offset
// shift by the datum setpoint and the branch on the size error against the re-machining
// tolerance.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/lathe/macro_output.h"

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::third_party::marposs {

// The datum's work offset with the owning controller's options and default.
cycle::parameter_ptr make_work_offset_parameter(const probe_cycle& cycle);
// That work offset and its datum setpoint, appended to the cycle's parameters.
void make_datum_parameters(probe_cycle& cycle, cycle::parameter_ptr& work_offset,
                           cycle::parameter_ptr& datum_setpoint);
// The controller's work-offset update along `axis` ('X', 'Y', 'Z'; 0 for none) when the work
// offset and a datum setpoint above 1e-9 either way are in use.
void write_work_offset_shift(const probe_cycle& cycle, const cycle::parameter_ptr& work_offset,
                             const cycle::parameter_ptr& datum_setpoint, probe_nci_writer& writer, char axis);
// The controller's incremental work-offset update by the two datum setpoints (0 for one not in
// use), moved into the cycle's frame; X and Y words above 1e-9 either way, also none at all.
// Nothing unless the work offset and at least one setpoint are in use.
void write_work_offset_shift_xy(const probe_cycle& cycle, const cycle::parameter_ptr& work_offset,
                                const cycle::parameter_ptr& datum_setpoint_x,
                                const cycle::parameter_ptr& datum_setpoint_y, probe_nci_writer& writer);
// The controller's branch on the size error, upper condition first, when the tolerance
// validation is on with an action and the cycle has a re-machining tolerance.
void write_tolerance_branch(probe_cycle& cycle, const cycle::parameter_ptr& tool_tolerance_zone_value,
                            lathe::LatheMacroOutput& ctx);

}  // namespace probing::third_party::marposs
