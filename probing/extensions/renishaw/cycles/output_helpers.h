// The output steps the Renishaw feature cycles share: the error boxes, moving parameters into
// the output plane, the frame around a cycle's own blocks, the replay of recorded detection
// points, the datum shift and the tolerance branch.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/macro_argument.h"
#include "probing/plane_adaptation.h"
#include "probing/extensions/renishaw/macro_call_writer.h"

#include <string>
#include <utility>
#include <vector>

namespace probing {
class post_frame;
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::third_party::renishaw::cycles {

struct feature_roles;
using cycle::parameter_ptr;
using recorded_positions = std::vector<std::pair<utility::vector_3d, std::int32_t>>;

// An error box without owner, caption and text translated; nothing while silent.
void show_cycle_error(const std::wstring& caption_key, const std::wstring& text_key);
// "CyclePlaneAlignment" for a frame that takes the plane's axes off the machine's.
void warn_plane_alignment(const post_frame& frame);

// A point touch into the cycle's frame: the tool offset automatic by the diameter off Z, the
// position and heights moved into the frame and the measuring axis turned
// (cycle::turn_measuring_axis). Answers whether the frame keeps the touch on a machine axis (a
// touch along Z always); otherwise the touch keeps its axis and direction, for the cycle to post
// it at its angle in the frame (`what` null) or refused, `what` naming it.
bool move_point_into_output_plane(probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                                  const parameter_ptr& meas_height, const parameter_ptr& clearance_height,
                                  const parameter_ptr& axis, const parameter_ptr& direction,
                                  const parameter_ptr& tool_offset, const parameter_ptr& setpoint, const wchar_t* what);

// "[" + variable + " " + comparison + " " + value + "]".
std::wstring condition_text(const std::wstring& variable, const std::wstring& comparison, const std::wstring& value);

// The writer record of the cycle: its extension's kind, the dialect, the version, its plane.
macro_call_writer cycle_writer(const probe_cycle& cycle, probe_nci_writer& writer);
// The bare feature-to-feature block when the cycle has a mode, then the probe-on block.
void open_output(const macro_call_writer& out, probe_cycle& cycle, const feature_roles& roles, bool probe_on);
// The feature-to-feature call when the cycle has a mode, then the goto-option branch.
void close_output(const macro_call_writer& out, probe_cycle& cycle, const feature_roles& roles,
                  const parameter_ptr& custom_tool_number);

// Protected moves over the start at the clearance, through the recorded points in the output
// plane (with the alarm's M word and the probe-triggered branch), back up to the clearance.
void write_detection_replay(const macro_call_writer& out, probe_cycle& cycle, double x, double y, double clearance,
                            const recorded_positions& points, int alarm);

// The controller's incremental shift of the active work offset by the pairs; nothing without
// a work offset.
void write_work_offset_shift(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& work_offset,
                             const cycle::macro_arguments& axes);
// The shift by the X and Y setpoints turned into the output plane, each pair only when not
// near zero; nothing without a work offset or setpoints.
void write_datum_shift(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& work_offset,
                       const parameter_ptr& setpoint_x, const parameter_ptr& setpoint_y);

// The shift by one setpoint: along the direction at `degrees` when angled (X by the cosine, Y by
// the sine), else on the one axis; nothing without a work offset or with a setpoint near zero.
void write_setpoint_shift(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& work_offset,
                          const parameter_ptr& setpoint, bool angled, double degrees, char axis);

// The controller's tolerance branch over the zone value of the limit parameter: the scrap
// condition compares the variable with "GT" against +value and re-machining with "LT" against
// -value when scrap_above, the other way round otherwise. The switched-on custom variable
// replaces the given one. Only when the block branches and the limit parameter exists.
void write_tolerance_branch(const macro_call_writer& out, probe_cycle& cycle, const parameter_ptr& limit,
                            const parameter_ptr& custom_variable, const std::wstring& variable, bool scrap_above);

// The controller's probe-triggered branch over the probe status (EQ 7, then EQ 0), when the
// detection block branches and the alarm is on.
void write_probe_triggered_branch(const macro_call_writer& out, probe_cycle& cycle, int alarm);
// The controller's goto-option branch, when the cycle offers it.
void write_goto_option(const macro_call_writer& out, probe_cycle& cycle);

}  // namespace probing::third_party::renishaw::cycles
