// Numbers in geometry display texts.
#pragma once

#include <string>

namespace probing::geometry {

// "%.4f" with the trailing zeros stripped; the decimal point stays (2 gives "2.").
std::wstring display_number(double value);

}  // namespace probing::geometry
