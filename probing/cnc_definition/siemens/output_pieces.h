// Output steps that several Siemens cycles repeat: the approach by the post's pre-positioning
// mode and the recorded moves of a detection cycle.
#pragma once

#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/output/toolpath.h"

namespace probing {
class probe_cycle;
}

namespace probing::siemens_detail {

// To (x, y, z1), then down to z2 alone: mode 0 "G1" and "G1" with the feed, 1 "G0" and
// "G0", 2 "G0" and "G1" with the feed; any other mode nothing.
void write_approach(cnc_definition::siemens::cycle_writer& writer, const utility::variant& x, const utility::variant& y,
                    const utility::variant& z1, const utility::variant& z2, double feed);
// The controller's probe-triggered branch, while the detection block is in use and an alarm
// is chosen.
void write_triggered_branch(cnc_definition::siemens::cycle_writer& writer, const probe_cycle& cycle,
                            int probe_number, int alarm);
// A "G1" to each recorded position but those of state 2, moved by the plane's offset (the
// cycle's ROT block turns them); after a state-0 move the controller's probe-triggered branch, while the
// detection block is in use and an alarm is chosen.
void write_detection_moves(cnc_definition::siemens::cycle_writer& writer, const probe_cycle& cycle,
                           const toolpath::positions& positions, int probe_number, int alarm);

}  // namespace probing::siemens_detail
