// The steps every Renishaw lathe diameter cycle shares around its own work: the orientation
// it posts in, its parameters moved into the output frame, and whether it measures relative
// to the feature before it. Roles are found by parameter key; a cycle without a parameter of
// a role skips what uses it.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/output/written_observer.h"
#include "utility/vector_3d.h"

#include <string>
#include <vector>

namespace probing {
class post_frame;
class probe_cycle;
class probe_nci_writer;
}

namespace probing::third_party::renishaw_lathe::cycles {

// In mill-turn mode the work plane decides (probe_cycle::is_horizontal); otherwise the
// category's orientation 0 is horizontal and any other vertical.
bool output_horizontal(const probe_cycle& cycle);

// Before posting, in this order: the re-machining target's tool offset into
// "tool_adjust_offset_number"; the frame's offset added to the first point and to the measuring
// and clearance heights; the first point into the frame (turned, then times the axis factors),
// with the "CyclePlaneAlignment" box for a turn off the quarter turns when `warn`; the measuring
// and clearance heights times the Z factor.
void move_into_frame(probe_cycle& cycle, const post_frame& frame, bool warn);
// move_into_frame of the cycle's frame, with the box. Answers true.
bool prepare_output(probe_cycle& cycle);
// A cycle that measures along its X or Y axis ("meas_axis_2d"): refused by name where the frame
// takes that axis off the machine's axes (`what`, a format taking the axis letter: "its width
// along %s"); else its datum setpoint along the axis the frame turns it to, that axis, and the
// cycle moved into the frame (no box). Answers whether it posts.
bool prepare_axis_output(probe_cycle& cycle, const wchar_t* what);

// Stores the first point and the measuring height into `reference` when given; answers
// whether "feature_to_feature_mode" exists and is not 0.
bool feature_to_feature_enabled(const probe_cycle& cycle, utility::vector_3d* reference);

// Keeps the parameter in its slot and adds it to the cycle.
void add(probe_cycle& cycle, cycle::parameter_ptr& slot, cycle::parameter_ptr parameter);

// One place of the Siemens HMI list: its value in its format, empty for a null value, and what
// the number is besides its format (a coordinate that is no position says so).
struct hmi_place {
    utility::variant value;
    int format;
    written_role role = written_role::none;
};

// The Siemens HMI list: "(", the places joined by ",", ")", each piece without a leading
// space, each value through probe_nci_writer::write_word (a number past its range is no word);
// an empty place keeps its comma.
void write_place_list(probe_nci_writer& writer, const std::vector<hmi_place>& places);

// The work offset's place of an HMI list: its active value as an integer in format 1, and the
// writer told that the datum and the work offset were updated; empty without an active value.
hmi_place work_offset_place(probe_nci_writer& writer, const cycle::parameter_ptr& work_offset);

}  // namespace probing::third_party::renishaw_lathe::cycles
