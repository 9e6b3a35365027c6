// The operation document: the cycles of one operation as one compact JSON object, a member
// per cycle named by its cut number.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace probing {

struct mill_turn_values;
class probe_cycle;
struct stored_refusal;
using cycle_map = std::map<int, std::shared_ptr<probe_cycle>>;

// Clears the buffer and writes the cycles in ascending cut number; an empty map gives
// "null\n". Always true.
bool write_cycles_json(const cycle_map& cycles, std::vector<char>& buffer);
// The document write_cycles_json writes: a member per cycle by cut number, null for none.
Json::Value cycles_json(const cycle_map& cycles);
// The stored text of an operation: compact_json_text of cycles_json's document with the
// mill-turn values' member set over it, written without the document's value tree (the
// geometries write themselves). False, `text` untouched, when the text would not read back
// (json_text_writer::reads_back).
bool write_operation_text(const cycle_map& cycles, const mill_turn_values& values, std::vector<char>& text);
// Adds the document's cycles (made by the application's controller) to `cycles`; true when
// the map holds a cycle afterwards. A text that does not parse, or a real value that is not a
// sane stored real (probing/stored_real_bound.h), is refused with a trace line. A cycle whose
// id no cycle of the control (or of the extension it names) bears is an unidentified_cycle
// (probing/unidentified_cycle.h), refused by name and written back as it was read.
bool load_cycles_json(const std::vector<char>& buffer, cycle_map& cycles);
// The parsed document of a buffer, for readers that take more than the cycles from it; false
// for an empty buffer, and with load_cycles_json's trace line for a text that does not parse.
bool parse_cycles_document(const std::vector<char>& buffer, Json::Value& root);
// load_cycles_json of a parsed document.
bool load_cycles_json(const Json::Value& root, cycle_map& cycles);
// Applies the members present in a cycle object of stored operation data to the cycle; a null
// cycle is ignored. A parameter member it does not take (of another JSON kind than the
// parameter's value or flag, a number outside its limit) is not silently left at the default:
// the first one becomes the cycle's output_refusal, naming the parameter and what it holds;
// so does a refused default (read_cycle_defaults_json) the data does not replace. A member
// that is absent or null keeps the cycle's value. Converted old data ("converted_from": its old
// data file, old cycle id and each key's old position, legacy/legacy_conversion.h) takes the
// converter's own "refusal" as the cycle's; a value under a key the cycle has no parameter for
// is skipped with a trace line (old_values_not_taken names it); a parameter the cycle has
// switched off as the cycle is built stays off where its old entry stored no switch
// ("unswitched") and its old value asks for nothing: 0, or the cycle's built-in default (the
// user's saved defaults for new cycles are not consulted).
void read_cycle_json(const Json::Value& object, probe_cycle* cycle);
// The old values of a converted document that its cycles do not take, each under a key its cycle
// has no parameter for, neither null nor switched off: "the old data file 1 holds the value 3 at
// position 10 of 'X', for the parameter 'k' this cycle does not have".
std::vector<std::wstring> old_values_not_taken(const Json::Value& root);
// The same for an entry of the cycle defaults, every member not taken given to `refused`
// ("the default value ... of the parameter ..."), the cycle's output refusal left alone.
void read_cycle_defaults_json(const Json::Value& object, probe_cycle* cycle, std::vector<stored_refusal>& refused);
// The cycle object as write_cycles_json writes it: a cycle that keeps its stored object
// (below) writes that object as it was read.
void write_cycle_json(Json::Value& object, const probe_cycle& cycle);
// Whether the cycle is written back as it was read: members of its stored data stand refused
// (probe_cycle::stored_refusals), so that its values are not all its stored ones, and its own
// form is still the one mark_loaded_form saw.
bool keeps_stored_object(const probe_cycle& cycle);
// Takes the cycle's own form as the one it had once loaded; nothing for a cycle whose stored
// data the reader took whole.
void mark_loaded_form(probe_cycle& cycle);

}  // namespace probing
