// Decimal numbers in user-defined cycle texts, read the same way whatever the process
// locale is: digits with an optional point and fraction, and an exponent only when digits
// follow it. No "inf", "nan" or hexadecimal forms.
#pragma once

#include <cstddef>
#include <string_view>

namespace probing::cnc_definition::custom_cycles {

// The length of the unsigned number at the start of `text`: digits, optionally "." and
// digits (at least one digit in all), then "e" or "E", an optional sign and digits when
// such digits follow. 0 when the text does not start with a number.
std::size_t scan_number(std::string_view text);
// The value of an unsigned number that scan_number accepted; false when it lies outside
// the range of a double (too large, or too small to be told from 0).
bool number_value(std::string_view number, double& value);

// Leading white space, an optional sign, then the number above; the rest of the text is
// ignored. False, with `value` unchanged, when no number starts the text, it is out of range
// or it is hexadecimal ("0x...").
bool read_leading_number(std::string_view text, double& value);

}  // namespace probing::cnc_definition::custom_cycles
