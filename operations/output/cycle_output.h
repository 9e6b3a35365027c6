// The steps of a cycle's output after the coordinates that the post and the operation panel's
// OK share: the OK writes the operation's cycles as the post would, to refuse what the post
// would leave out.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace probing {

class probe_cycle;
class probe_nci_writer;

// The cycle's own parameters into the frame it posts in. Every value the frame gives a
// parameter must hold: one it refuses (outside its limit, not a finite number) would leave that
// parameter at its place in frame 0, so it refuses the cycle, named (frame_refusal).
bool prepare_in_frame(probe_cycle& cycle);
// The prepared cycle's hook after the coordinates, measured from `reference` (the cycle posted
// before it, or none), its tolerance validation on as its panel shows it open.
bool write_after_coordinates(probe_cycle& cycle, const std::shared_ptr<probe_cycle>& reference,
                             probe_nci_writer& writer, bool probe_on, bool probe_off);

// A cycle's dry output: whether its hook wrote it, what it wrote that the post never writes.
struct dry_output {
    bool written = false;
    std::optional<double> past_range;  // the first number past the range
    bool past_range_position = true;   // it was a coordinate
    bool non_finite = false;
    // Why the labels it drew cannot all have numbers of their own in the post's restart range.
    std::wstring label_shortage;
    int measured_from = -1;  // the cut of the cycle it was measured from, or -1
    bool number_refused() const { return past_range || non_finite; }
    bool refused() const { return number_refused() || !label_shortage.empty(); }
    // The post's reason, in no frame.
    std::wstring reason() const;
};

// The cycles, by cut, written in cut order as the post writes them, on copies and in no frame
// (the OK cannot know the post's), each measured from the one written before it and drawing its
// labels from the post's restart range as one posting call does. A cycle that writes no NC
// (output_refusal) or whose preparation fails is not written, as the post leaves it out. The
// label pool, the application's silence and the cycles themselves stay as they were.
std::map<int, dry_output> dry_outputs(const std::map<int, std::shared_ptr<probe_cycle>>& cycles);

}  // namespace probing
