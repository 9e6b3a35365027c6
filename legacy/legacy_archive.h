// The zipped data files of legacy operation data.
#pragma once

#include <cstddef>
#include <vector>

namespace legacy {

// The largest "Data.dat" read; the old data are small JSON texts.
constexpr std::size_t legacy_entry_size_cap = 16u << 20;

// The inflated "Data.dat" (name compared without regard to ASCII case) of a blob framed as a
// 4-byte little-endian archive length and the ZIP archive; no bytes when it cannot be read, or
// when the entry states a size above the cap or above what its compressed bytes can give.
std::vector<char> extract_legacy_data_file(const std::vector<char>& blob);

}  // namespace legacy
