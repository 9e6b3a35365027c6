// Gathering the zipped data files of legacy operation data from the operation record.
#pragma once

#include <torvane/operation.h>

#include <cstdint>
#include <map>
#include <vector>

namespace legacy {

using legacy_blobs = std::map<std::uint32_t, std::vector<char>>;

// The stored version and format number of the legacy header area's lines.
struct legacy_header {
    double version = 0.0;
    int format = 0;
};
constexpr int legacy_format_entities = 321;  // data files in associated records
constexpr int legacy_format_block = 123;     // one data file in the legacy data area

legacy_header read_legacy_header(const ::operation& record);
// The payloads of the operation's associated records of list kind 2 and entity type 36 by group
// key, each group joined in ascending sequence number.
void read_legacy_entity_blobs(const ::operation& record, legacy_blobs& blobs);
// The 3000 bytes of the legacy data area under key 1.
void read_legacy_block_blob(const ::operation& record, legacy_blobs& blobs);

}  // namespace legacy
