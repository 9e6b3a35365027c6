// Numbers as short texts.
#pragma once

#include <string>

namespace utility {

// Fixed point with `precision` decimals, then trailing "0" and a trailing "." removed
// (2.5 with 4 gives "2.5", 3.0 gives "3", -0.00001 gives "-0").
std::wstring format_number(double value, int precision);
// Fixed point with 10 decimals.
std::string to_fixed_string(double value);
// Both numbers in at least two digits, joined by a point (7 and 5 give "07.05").
std::string format_two_digits(int a, int b);

}  // namespace utility
