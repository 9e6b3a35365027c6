// The screen rectangles in which the information pop-ups are placed, in hand-out order.
#pragma once

#include <vector>

namespace probing::measurement_results {

struct popup_slot {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const popup_slot&) const = default;
};

inline constexpr int popup_slot_width = 240;
inline constexpr int popup_slot_height = 150;

// The slots of 240 x 150 pixels on a 290 x 200 step, in a clockwise spiral from the top-left
// corner of the area inwards; none when the area is narrower or lower than one slot.
std::vector<popup_slot> info_popup_slots(int x, int y, int width, int height);

}  // namespace probing::measurement_results
