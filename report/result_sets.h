// Measurement result sets in the host document: a set is the JSON object {"header", "data",
// "global"} of one machine result file, stored as its styled text under its header's GUID;
// the list of sets is stored under the application's result set key, each GUID text followed
// by "|".
#pragma once

#include <windows.h>

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

class ProbingApplication;

namespace probing::measurement_results {

// The listed GUID texts, appended to `keys`; false when the host gave no data handler or
// there is no application object.
bool load_result_set_keys(std::vector<std::wstring>& keys);
bool store_result_set_keys(const std::vector<std::wstring>& keys);

// The set stored under the GUID text: true only when the stored text (UTF-16, its UTF-8 JSON
// decoded) parses as a JSON object. An empty GUID text names no set.
bool read_result_set(const std::wstring& key, Json::Value& set);
// jsoncpp's styled text of a set (ends in a line feed); a set with a member name holding a
// NUL is written in the stream writer's layout, which keeps such names whole.
std::string styled_text(const Json::Value& set);
// Stores the styled text under the set's "header"."GUID"; false without a data handler.
bool write_result_set(const Json::Value& set);
// Stores the styled text under the GUID text `key`.
bool store_result_set(const std::wstring& key, const Json::Value& set);

// Reads sets as read_result_set does, parsing a set again only when its stored bytes are no
// longer those it last parsed, so a set changed by anyone is always read anew.
class result_set_reader {
public:
    // The set stored under `key`; null when it does not read. Valid until the next call.
    const Json::Value* read(const std::wstring& key);
    // The set stored under `key` moved into `set` for changing; the reader forgets it.
    bool take(const std::wstring& key, Json::Value& set);
    // Stores the set as store_result_set does. When its text reads as exactly this set
    // (probing::styled_json_text), the reader keeps it as the set those bytes hold, so that
    // the next read parses nothing while they stay stored.
    bool store(const std::wstring& key, Json::Value set);

private:
    struct parsed {
        std::vector<unsigned char> bytes;
        Json::Value set;
        bool reads = false;
    };
    parsed& refresh(const std::wstring& key);
    std::map<std::wstring, parsed> sets_;
    std::vector<unsigned char> bytes_;
    // The bytes' buffer of the last set taken, for the next set stored or read anew: the
    // buffers go round without asking the heap for a set's size again.
    std::vector<unsigned char> spare_;
    std::string text_;
};

// The entries of a set's "data" (an array or an object) by operation, held in place: one group
// per operation id (what is no integer reads as 0) in the order the ids first appear, its first
// entry the one that opened it.
struct operation_entries {
    std::vector<const Json::Value*> entries;
};
std::vector<operation_entries> entries_by_operation(const Json::Value& set);

// The snapshot the report panel writes back: the stored list, and for every listed GUID its
// stored text (cut to the part from its first "{" to its last "}" unless it both begins with
// "{" and ends with "}"), into the application's snapshot.
void take_snapshot(ProbingApplication& app);
// The snapshot's list under the list key, then every pair's text under its GUID; a pair is
// written only while the text stored under that GUID reads as a set, so stored text that does
// not read is never rewritten.
void write_back_snapshot(const ProbingApplication& app);

}  // namespace probing::measurement_results
