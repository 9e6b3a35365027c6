// The host pick loop that the Cycle page's geometry picks share: the prompt, the guard against a
// second pick, the event wait with its endings, reading a pick into an entity reference, and
// the steps after a commit and at the end.
#pragma once

#include "cam/entity_ref.h"

#include <deque>
#include <functional>
#include <string>

class CycleParameterTabDialog;
struct TvEvent;

namespace pick_loop {

// The event masks of the picks: the sums of the event kinds each admits.
constexpr int mask_points = 523;             // positions, entities, keys, wake values
constexpr int mask_entities = 16906;         // entities, keys, wake values, solid picks
constexpr int mask_points_entities = 16907;  // the same with positions
constexpr int mask_arcs = 541242;            // entities, keys, wake values, solid picks, window selections
constexpr int mask_circles = 524859;         // positions, entities, keys, window selections, wake values

// What a routine's wait asks for; a routine may change it between events.
struct wait {
    std::wstring prompt;
    int mask;
    int filter;
};

// What a routine made of an event.
enum class outcome {
    ignored,    // the event is cleaned and the loop goes on
    taken,      // the same, after the pick joined the queue
    committed,  // a feature was handed over: everything unselected, the geometry re-marked
    finished,   // the loop ends here
};

using queue = std::deque<probing::cam::CamEntityRef>;
using handler = std::function<outcome(TvEvent& event, queue& picks)>;

// The translation of the key followed by " - Esc".
std::wstring prompt(const wchar_t* key);

// Runs the loop on the page: true at once when a pick is running already; otherwise the guard is
// held while events come. Escape, Enter, the wake value 3 and a failed wait end the loop; an
// event without a pick (its result flag clear) is cleaned unread, every other one goes to
// `on_pick`. In mill-turn mode a routine that `ends_in_mill_turn` ends after its first commit.
// What still waits in the queue at the end is dropped unless `at_end` takes it. True.
bool run(CycleParameterTabDialog& page, wait& shape, bool ends_in_mill_turn, const handler& on_pick,
         const std::function<void(queue& picks)>& at_end = {});

// The reference a pick event stands for: a position is stored as a host point (main colour and
// level) first; an entity pick names its entity; a pick on a solid its face or edge by the tag
// relative to the solid's body tag. Kind -1 for anything else, or when the point could not be
// stored.
probing::cam::CamEntityRef read_pick(const TvEvent& event);

// The reference of a host point stored at (x, y, z) with the main colour and level; kind -1 when
// it could not be stored.
probing::cam::CamEntityRef store_point(double x, double y, double z);

// Unselects every entity and marks the page's current geometry again.
void after_commit(CycleParameterTabDialog& page);

}  // namespace pick_loop
