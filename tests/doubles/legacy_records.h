// Operations stored the way earlier versions of the add-in stored them: zipped data files in
// associated records or in the legacy data area, named by the header lines of the record.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace probing::testing {

// A ZIP archive in memory holding the entries (name, bytes) in order, deflated.
std::vector<char> zip_archive(const std::vector<std::pair<std::string, std::string>>& entries);
// The framing of a data file: the archive's length as 4 little-endian bytes, then the archive.
std::vector<char> framed(const std::vector<char>& archive);
// A data file holding "Data.dat" with the text.
std::vector<char> legacy_data_file(const std::string& text);

// Writes the header text into the operation record's legacy header area (the rest zero).
void set_legacy_header(int operation_id, const std::string& text);
// Stores one associated record of list kind 2 and type 36 with key, sequence and payload
// (at most 742 bytes, the rest zero).
void store_legacy_part(int operation_id, std::uint32_t key, std::uint32_t sequence, const std::vector<char>& payload);
// Stores the blob as parts of 742 bytes with sequence numbers 0, 1, …, in the order given by
// `order` (sequence numbers; empty: ascending).
void store_legacy_blob(int operation_id, std::uint32_t key, const std::vector<char>& blob,
                       const std::vector<std::uint32_t>& order = {});
// Removes the operation's associated records (its current data).
void remove_stored_records(int operation_id);

}  // namespace probing::testing
