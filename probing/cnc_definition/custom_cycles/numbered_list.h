// The one implementation behind every numbered entry list of a definition: an array of
// objects under a fixed key of a holder, each entry told apart by its integer "num_id".
//
// Each operation takes the holder (and the entry) as its own copy and returns the result; the
// caller's values never change. A missing list counts as an empty one; a list that is neither
// an array nor an object, an entry that is no object and a "num_id" that is no whole number
// in the int range read as empty, as no match and as 0. A holder that is neither an object
// nor null comes back unchanged. Nothing throws on the content of a definition.
#pragma once

#include <vector>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

struct numbered_list {
    const char* key;
    // The next number is at least floor + 1.
    int floor;
    // Move swaps with the nearest entry of the same "type", skipping the others.
    bool move_within_type = false;
    // Reorder appends the entries the order leaves out, after the listed ones.
    bool reorder_keeps_unlisted = false;
};

// One more than the highest "num_id", counted as at least the floor.
int next_num_id(const numbered_list& list, const Json::Value& holder);
// The first entry of the entry's num_id replaced in place, else the entry appended; the list
// is created when missing.
Json::Value upsert_entry(const numbered_list& list, Json::Value entry, Json::Value holder);
// Every entry of the num_id dropped; a missing list becomes an empty one.
Json::Value remove_entries(const numbered_list& list, int num_id, Json::Value holder);
// The last entry of the num_id swapped with its neighbour towards the front (up) or the back.
// A list of one entry never changes; a missing list is left present and null.
Json::Value move_entry(const numbered_list& list, int num_id, Json::Value holder, bool up);
// The last entry of each listed num_id, in the order's order (twice when listed twice). A list
// of one entry never changes.
Json::Value reorder_entries(const numbered_list& list, const std::vector<int>& num_ids, Json::Value holder);
// A copy of the first entry of the num_id, else null.
Json::Value find_entry(const numbered_list& list, const Json::Value& holder, int num_id);

// The entry's "num_id": a whole number in the int range, else 0.
int entry_num_id(const Json::Value& entry);
// A list holds entries: an array's elements or an object's member values.
bool is_list(const Json::Value& list);

}  // namespace probing::cnc_definition::custom_cycles
