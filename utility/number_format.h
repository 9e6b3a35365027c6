// Numbers as short texts.
#pragma once

#include <string>

namespace utility {

class variant;

// Fixed point with `precision` decimals, then trailing "0" and a trailing "." removed
// (2.5 with 4 gives "2.5", 3.0 gives "3", -0.00001 gives "-0").
std::wstring format_number(double value, int precision);
// Fixed point with 10 decimals.
std::string to_fixed_string(double value);
// The shortest text that reads back as exactly the value (2.9, 0.1, 99999.99994, 1000000): fixed
// point from 1e-4 up to 1e16 and for zero, else an exponent (1e-05, 1e+20); "nan", "inf" and
// "-inf" for the others. The form every message names a stored number in.
std::string shortest_number_text(double value);
std::wstring shortest_number(double value);
// A value as a message names it: a double, and each part of a vector ("(1, 2.5, 0)"), by
// shortest_number; any other as variant::to_wstring gives it.
std::wstring shortest_text(const variant& value);
// Both numbers in at least two digits, joined by a point (7 and 5 give "07.05").
std::string format_two_digits(int a, int b);

}  // namespace utility
