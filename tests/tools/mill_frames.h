// The mill half of the frame table: a scratch copy of a bundled mill example, its stored cycles
// changed as a case says, posted through torvane-host in ten frames in one run (frame_posts):
// the plane's turns 0, 90, 180, -90, 30 and 60 degrees, the axis factors -1 on both X and Y (the
// half turn by other words) and -1 on X alone; then the turns 180 and 90 with both
// factors -1, which post frame 0's and -90's NC.
// Frame 0 posts the case's NC; each turn posts it with the pieces the turn changes; both factors
// -1 post the half turn's NC; the single factor is refused by name for every cycle (its NC left out) but the ones that take the shift alone,
// which post frame 0's NC in every frame.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mill_frames {

using pieces = std::vector<std::pair<std::string, std::string>>;

// A stored cycle of the example (operation, cut) as the case changes it.
struct cycle_edit {
    int operation;
    std::string cut;
    std::string id = {};  // the class it becomes; empty: its own
    std::vector<std::pair<std::string, double>> values = {};
    std::vector<std::string> switched_on = {};
    bool dropped = false;
    // Its validation switched on, scrap stopping the program, as the examples' validated cycles.
    bool validated = false;
};

// A message of the run, in the run's order: the alignment box (cut 0) or the refusal of a cut of
// the example's probing operation `operation` (0 the first), its copy in `frame` (1 to 7).
struct message {
    int frame;
    int operation;
    int cut;
    std::string title = {};
    std::string reason = {};
};

struct mill_case {
    std::string example;
    std::vector<cycle_edit> edits = {};
    std::string base = {};             // frame 0's NC, numbered (frame_posts::numbered)
    // What the turns 90, 180, -90, 30 and 60 and the single factor change in it.
    std::vector<pieces> changes = {};
    std::vector<message> messages = {};
    bool shift_alone = false;  // every cycle takes the shift alone: all frames post frame 0's NC
};

// The alignment box.
message box();
// The refusal of the single factor, for the cut of the operation.
message mirrored(int operation, int cut, const std::string& title);

// Posts the case in its own folder under `folder` and checks every frame's NC, the messages and
// the exit code.
void expect_frames(const mill_case& c, const std::filesystem::path& folder);

}  // namespace mill_frames
