// The limit deviations of the ISO 286 hole tolerance classes for nominal sizes up to 400 mm,
// and their lookup by class name and size.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace probing {

// One size range of one class: the range ends at `size_limit` mm (inclusive) and begins
// above the previous row's limit; deviations in micrometres, `upper` above `lower`.
struct iso_tolerance_row {
    int size_limit;
    double upper;
    double lower;
};

// Class name to its 20 rows in ascending size order, the classes in the table's own order.
using iso_tolerance_table = std::vector<std::pair<std::wstring, std::vector<iso_tolerance_row>>>;

// The 37 hole classes E6 ... R7 over the ranges from 3 up to 400 mm.
const iso_tolerance_table& standard_iso_tolerances();

// (upper, lower) in micrometres of the first row whose limit is not below `size` (mm); the
// last row above it or for a size that is no number. Throws std::invalid_argument "Invalid
// grade or size" for a class the table does not hold (names compare exactly).
std::pair<double, double> iso_tolerance_deviations(double size, const std::wstring& grade,
                                                   const iso_tolerance_table& table);

}  // namespace probing
