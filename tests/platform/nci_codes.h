// The record codes of a list of NCI records, in order.
#pragma once

#include <torvane/nci.h>

#include <vector>

inline std::vector<int> nci_codes(const std::vector<nci_bin>& records)
{
    std::vector<int> result;
    for (const nci_bin& bin : records)
        result.push_back(bin.code);
    return result;
}
