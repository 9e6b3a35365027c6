/*
 * Rounds to four decimals before stripping zeros, so 0.25 passes through "0.2500" to "0.25".
 */
#include "probing/geometry/display_number.h"

#include "utility/format.h"
#include "utility/text.h"

namespace probing::geometry {

std::wstring display_number(double value) { return utility::trim_trailing_zeros(utility::format(L"%.4f", value)); }

}  // namespace probing::geometry
