// One custom output: lines the posting context writes after a cycle's NC text.
#pragma once

#include <string>
#include <vector>

namespace probing {

struct custom_log {
    std::wstring id;
    std::wstring name;
    std::vector<std::wstring> cycle_ids;
    std::vector<std::wstring> categories;
    std::vector<std::wstring> strategies;
    std::vector<std::wstring> output_lines;
    bool use_sequence_number = true;
};

}  // namespace probing
