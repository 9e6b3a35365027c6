// What every legacy cycle map shares: one old parameter entry, the German result labels and the
// parameter and result steps.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace legacy {

// An old parameter position (from 1) under its current key.
struct key_position {
    std::string key;
    int position;
};
// A current result key under its English label.
struct label_key {
    const char* label;
    const char* key;
};

// A map's row: the old id, the current cycle id and the keys of positions_in_order.
struct cycle_row {
    const char* old_id;
    const char* cycle_id;
    const char* keys;
};

// The text as UTF-8: itself when it is UTF-8, else its Windows-1252 bytes converted, as old
// versions wrote texts in the ANSI code page.
std::string utf8_text(const std::string& text);
// {"Value", "Active"} of an old "CycleParameters" element into {"value", "enabled"}, a text
// value taken into UTF-8 (utf8_text).
void convert_legacy_parameter_value(const Json::Value& old_entry, Json::Value& new_entry);
// The English label of an old German result label (Windows-1252 bytes); any other label unchanged.
std::string english_result_label(const std::string& label);

// Switches off the entries of the keys whose old value is 0, where it asks for nothing: the
// reader skips an old value switched off under a key the current cycle lacks with a trace line,
// and a parameter the current cycle has stays off.
void switch_off_zeros(Json::Value& new_data, std::initializer_list<const char*> keys);

// The keys of a position row, blank-separated in old position order ("-" for a position no key
// takes, "a|b" for two keys sharing one, a key written twice for two positions the current
// cycle takes as one), with their positions.
std::vector<key_position> positions_in_order(const char* keys);

// Writes "parameters" from the old "CycleParameters", the keys in ascending byte order; a missing
// or null position costs one trace line. A key of two positions (one parameter of the current
// cycle setting both old axes) takes their one value: two that differ (a number compared as a
// number), or one switched off, which the current cycle cannot leave unset, refuse the cycle: the
// refusal, naming both positions, goes to "converted_from" → "refusal". The old position of each
// key written goes to "converted_from" → "positions", so that the cycle's reader names an old
// value the current cycle has no parameter for; the keys whose old entry stores no switch (no
// "Active") go to "converted_from" → "unswitched", so that the reader keeps a parameter the
// current cycle has off where its old value asks for nothing (probing/cycle_json.h).
void convert_legacy_parameters(std::vector<key_position> table, const Json::Value& old_data,
                               Json::Value& new_data);
// Writes "meas_result" → "variables" from the old "CycleResults" when there are any; `translate`
// takes German labels to English first.
void convert_legacy_results(std::span<const label_key> table, bool translate, const Json::Value& old_data,
                            Json::Value& new_data);

// The row of the old id, compared byte for byte; null when no row has it.
const cycle_row* find_cycle_row(std::span<const cycle_row> rows, const std::string& old_id);
// Writes the row's "id", runs the parameter step with its keys, then the result step with the
// result table (none for an empty table).
void convert_cycle_row(const cycle_row& row, std::span<const label_key> results, bool translate,
                       const Json::Value& old_data, Json::Value& new_data);

}  // namespace legacy
