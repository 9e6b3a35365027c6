// Which software versions each Heidenhain model accepts, and how many Q parameters each
// TCH PROBE cycle offers for a model and version. Constant data; a count of 0 (or no entry)
// means the cycle is not offered.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace probing::heidenhain_detail {

struct cycle_counts {
    int number;       // the cycle number
    int list_length;  // the length of the cycle's own parameter list
    std::array<int, 12> counts;  // columns A to L; -1 where the row has no entry
};

// Every cycle with its counts, in the order of the cycle numbers of the table.
std::span<const cycle_counts> cycle_count_table();
// Version text to version number for a model number (640 and 1640 share theirs); empty for
// an unknown model.
std::map<std::wstring, int> version_list(int model_number);
// Cycle key ("TCH_PROBE_400") to count for a model and an exactly matching version; only
// the entries the row holds, explicit zeros included. Empty for an unknown pair.
std::map<std::wstring, std::uint64_t> count_row(int model_number, const std::wstring& version);

}  // namespace probing::heidenhain_detail
