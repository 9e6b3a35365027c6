// Result sets of the bench program's operations, as the machine result file reader makes them.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace bench {

// A set under `key` of N entries over the operations `ids` in turn, each a result of its
// operation's one cycle (cut 1, that cycle's strategy), highlighted, with a deviation of
// 0.001 × (i mod 50) in a band of ±0.04.
Json::Value program_results(const std::vector<int>& ids, int entries, const std::wstring& key);

}  // namespace bench
