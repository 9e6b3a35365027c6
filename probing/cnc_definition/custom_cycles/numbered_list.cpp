/*
 * Edits and searches a list of JSON entries kept under one key of a holder, told apart by
 * "num_id". The editing operations first check that the holder can take a member, then work on
 * their own copy of it and return that copy. Lookups go through member and elements, which accept
 * an object in place of an array. The duplicate rule differs by operation: upsert and find use the
 * first match, move and reorder the last, and remove takes every match.
 */
#include "probing/cnc_definition/custom_cycles/numbered_list.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"

#include <json/value.h>

#include <limits>
#include <map>
#include <set>

namespace probing::cnc_definition::custom_cycles {

namespace {

// Null passes because jsoncpp turns a null value into an object on the first keyed write. The same
// write on a text, a number or an array would fail, so the editing operations test this first.
bool can_hold(const Json::Value& holder)
{
    return holder.isObject() || holder.isNull();
}

// The holder's list as an array of its own, ready to edit in place.
Json::Value& editable_list(Json::Value& holder, const char* key)
{
    // The keyed access creates a missing member as null, which then becomes an empty array. An
    // object's member values are copied over in key order and their keys are lost.
    Json::Value& list = holder[key];
    if (!list.isArray()) {
        Json::Value array(Json::arrayValue);
        if (list.isObject())
            for (const Json::Value& entry : list)
                array.append(entry);
        list = std::move(array);
    }
    return list;
}

// The position of the last entry of the num_id; -1 for none.
int last_position(const Json::Value& array, int num_id)
{
    // The index is unsigned, so it is tested before it is decremented; a loop condition of i >= 0
    // would never end.
    for (Json::ArrayIndex i = array.size(); i-- > 0;)
        if (entry_num_id(array[i]) == num_id)
            return static_cast<int>(i);
    return -1;
}

// The position entry i swaps with; outside the array for none.
int neighbour(const numbered_list& list, const Json::Value& array, int i, bool up)
{
    const int step = up ? -1 : 1;
    const int size = static_cast<int>(array.size());
    // This may give -1 or the array size at either end, so the caller checks the range before
    // swapping.
    if (!list.move_within_type)
        return i + step;
    const std::string type = member_text(array[i], "type");
    // With types A, B, A, moving the last entry up skips B and returns 0. Entries without a "type"
    // all read as the empty text and so count as one type.
    for (int j = i + step; j >= 0 && j < size; j += step)
        if (member_text(array[j], "type") == type)
            return j;
    return -1;
}

}  // namespace

int entry_num_id(const Json::Value& entry)
{
    const Json::Value& num_id = member(entry, "num_id");
    // jsoncpp's isInt also accepts a whole real, so 3.0 gives 3, while 3.5 and the text "3" give
    // 0. Testing first keeps asInt from throwing.
    return num_id.isInt() ? num_id.asInt() : 0;
}

bool is_list(const Json::Value& list)
{
    return list.isArray() || list.isObject();
}

int next_num_id(const numbered_list& list, const Json::Value& holder)
{
    // Starting from the floor makes small numbers irrelevant: entries 3 and 7 give 101 with floor
    // 100, but 8 with floor 0.
    long long highest = list.floor;
    std::set<int> held;
    for (const Json::Value* entry : elements(member(holder, list.key))) {
        held.insert(entry_num_id(*entry));
        if (entry_num_id(*entry) >= highest)
            highest = entry_num_id(*entry);
    }
    if (highest < std::numeric_limits<int>::max())
        return static_cast<int>(highest + 1);
    // The highest number is taken: the lowest free one above the floor, never a held one.
    int free = list.floor + 1;
    // With floor 0 and the numbers 1, 2 and the int maximum held, the search stops at 3.
    while (held.count(free))
        ++free;
    return free;
}

Json::Value upsert_entry(const numbered_list& list, Json::Value entry, Json::Value holder)
{
    if (!can_hold(holder))
        return holder;
    Json::Value& array = editable_list(holder, list.key);
    // An entry without a usable number counts as 0 and replaces the first stored entry that also
    // reads as 0.
    const int num_id = entry_num_id(entry);
    for (Json::Value& stored : array) {
        if (entry_num_id(stored) == num_id) {
            stored = std::move(entry);
            return holder;
        }
    }
    array.append(std::move(entry));
    return holder;
}

Json::Value remove_entries(const numbered_list& list, int num_id, Json::Value holder)
{
    if (!can_hold(holder))
        return holder;
    // The kept entries are moved out of the holder's own list, not copied.
    Json::Value kept(Json::arrayValue);
    Json::Value& stored = holder[list.key];
    if (stored.isArray() || stored.isObject())
        for (Json::Value& entry : stored)
            if (entry_num_id(entry) != num_id)
                kept.append(std::move(entry));
    // This overwrites the list whose kept entries were just moved out, and also turns a value that
    // was no list into an empty array.
    stored = std::move(kept);
    return holder;
}

Json::Value move_entry(const numbered_list& list, int num_id, Json::Value holder, bool up)
{
    if (!can_hold(holder))
        return holder;
    Json::Value& stored = holder[list.key];
    // An object with a single entry is returned as it is; any other object becomes an array below,
    // even when nothing moves.
    if (!is_list(stored) || stored.size() == 1)
        return holder;
    Json::Value& array = editable_list(holder, list.key);
    const int i = last_position(array, num_id);
    if (i < 0)
        return holder;
    const int j = neighbour(list, array, i, up);
    if (j >= 0 && j < static_cast<int>(array.size()))
        array[i].swap(array[j]);
    return holder;
}

Json::Value reorder_entries(const numbered_list& list, const std::vector<int>& num_ids, Json::Value holder)
{
    if (!can_hold(holder))
        return holder;
    const std::vector<const Json::Value*> entries = elements(member(holder, list.key));
    if (entries.size() == 1)
        return holder;
    std::map<int, const Json::Value*> last;
    // Later entries overwrite earlier ones with the same number, which leaves the last one in the
    // map.
    for (const Json::Value* entry : entries)
        last[entry_num_id(*entry)] = entry;
    Json::Value ordered(Json::arrayValue);
    for (const int num_id : num_ids) {
        const auto found = last.find(num_id);
        if (found != last.end())
            ordered.append(*found->second);
    }
    if (list.reorder_keeps_unlisted) {
        // Entries 1, 2, 3 with the order 3, 1 become 3, 1, 2. Earlier duplicates of a listed
        // number are dropped, while unlisted duplicates all stay.
        const std::set<int> listed(num_ids.begin(), num_ids.end());
        for (const Json::Value* entry : entries)
            if (!listed.contains(entry_num_id(*entry)))
                ordered.append(*entry);
    }
    // The collected pointers refer into this same list, so it is replaced only after the last
    // entry has been copied.
    holder[list.key] = std::move(ordered);
    return holder;
}

Json::Value find_entry(const numbered_list& list, const Json::Value& holder, int num_id)
{
    for (const Json::Value* entry : elements(member(holder, list.key)))
        if (entry_num_id(*entry) == num_id)
            return *entry;
    return Json::Value();
}

}  // namespace probing::cnc_definition::custom_cycles
