// What one post has read of the operations' stored texts. From the post's start to its end the
// settings, definitions, defaults and entities a reading depends on stay as they are, so a
// stored text loaded again reads as it read the first time: its load takes an exact copy of the
// cycles that first reading made (probe_cycle::exact_copy) in place of reading it anew. The post
// keeps them from its start (or a rebuild of its state, which begins them anew) to its end, or
// until the document is closed or opened again, as it holds its files.
#pragma once

#include "probing/cycle_json.h"
#include "probing/mill_turn_values.h"

#include <vector>

namespace probing {

// The post begins: the readings from here on are kept.
void keep_post_readings();
// The post ends: nothing is kept.
void forget_post_readings();
// The kept reading of `text`, of the current controller, copied into `cycles` and `values`;
// false when none is kept.
bool copy_post_reading(const std::vector<char>& text, cycle_map& cycles, mill_turn_values& values);
// Keeps what the reading of `text` just made, before anything changed it, while a post keeps
// its readings; nothing outside a post or when a cycle of it has no exact copy.
void keep_post_reading(const std::vector<char>& text, const cycle_map& cycles, const mill_turn_values& values);

}  // namespace probing
