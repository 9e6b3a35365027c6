// What the width and rectangle cycles share: their common slots, the inspection parameters,
// keep-down, the posting preparation and the macro call between the probe blocks.
#pragma once

#include "probing/cnc_definition/makino/cycle_support.h"

namespace probing::makino_detail {

struct web_slots {
    parameter_ptr x, y, width, measuring_height, safety_distance, keep_down, overtravel, clearance_height;
    parameter_ptr work_offset, upper_tolerance, lower_tolerance, tool_offset;
};

// Toolpath, output, results; tool list and validation for an inspection.
void set_web_sections(probe_cycle& cycle);
// Inside, with a Keep Down of Yes.
bool web_keep_down(bool outside, const web_slots& slots);
// Approach distance: 0.49 x Width with keep-down, else Safety distance + r.
double web_approach(const probe_cycle& cycle, bool outside, const web_slots& slots);
// The re-machining tool offset; the cycle refused by name where the frame takes its sides (the
// cycle's words for them: "its width along X") off the machine's axes; else the centre and the
// heights moved into the frame. Answers whether the cycle posts.
bool prepare_web(probe_cycle& cycle, const web_slots& slots, const post_frame& frame, const std::wstring& sides);
// Probe on, the rapid above the centre, the keep-down feed, the P9712/P9713 line with the size
// words, the retract and probe off.
void write_web_call(probe_cycle& cycle, probe_nci_writer& writer, const web_slots& slots, bool outside,
                    const std::vector<macro_word>& size_words);
// A picked ridge follows the centre, width and measuring height; the width cycle's feature
// hook, shared with other packages' width cycles.
void ridge_follows_parameters(const probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                              const parameter_ptr& width, const parameter_ptr& height);
// The centre, heights (the clearance kept above) and width from a picked ridge; a new pick
// measures across it: X for one that runs along Y, else Y.
void parameters_follow_ridge(const probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                             const parameter_ptr& height, const parameter_ptr& clearance, const parameter_ptr& width,
                             const parameter_ptr& axis, bool new_pick);
// Width (or height) + 2 (s + r) outside, - 2 (s + r) inside.
double probed_size(const probe_cycle& cycle, bool outside, const web_slots& slots, double size);

}  // namespace probing::makino_detail
