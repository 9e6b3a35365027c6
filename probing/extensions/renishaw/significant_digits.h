// Rounding of the angles the Renishaw angle cycle writes.
#pragma once

namespace probing::third_party::renishaw {

// 0 stays 0; else scaled by 10^(3 - ceil(log10 |value|)), rounded half away from zero to a
// 32-bit integer and scaled back: 12.345 gives 12.3, -0.012345 gives -0.0123.
double round_to_3_significant_digits(double value);

}  // namespace probing::third_party::renishaw
