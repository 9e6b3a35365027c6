// The Siemens cycle keys and their ids.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace probing::siemens_detail {

// Every known cycle key; the id of the key at index i is 50001 + i.
const std::vector<std::wstring>& cycle_key_table();
// Key to id, built once on first use.
const std::map<std::wstring, int>& cycle_ids();

}  // namespace probing::siemens_detail
