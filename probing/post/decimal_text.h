// Numbers of the probing section and of the control definition text, read and written the
// same way whatever the process locale is.
#pragma once

#include <cstdint>
#include <string>

namespace probing {

// Leading blanks, an optional sign and decimal digits; reading stops at the first other
// character. False, with `value` unchanged, when there are no digits or the number does not
// fit (a minus sign fits no unsigned number, "-0" aside).
bool read_decimal(const std::string& text, std::int32_t& value);
bool read_decimal(const std::string& text, std::uint32_t& value);
// Blanks, an optional sign, decimal digits, a point with only zeros after it if any, and
// blanks, nothing else: what read_decimal reads is then the whole number the text names
// ("54.0" is 54; "54.1", "54abc", "0x10" and "5 4" are not whole).
bool is_whole_decimal(const std::string& text);
// The C library's strtod in the C locale; false, with `value` unchanged, when there is no
// number or it is out of range.
bool read_decimal(const std::string& text, double& value);
// A text that is wholly one number, blanks around it allowed, and nothing else: for an integer
// what is_whole_decimal admits, for a real an optional sign, digits with an optional point
// and fraction (or a point and digits) and an optional exponent, finite ("1,5", "5 4", "54abc",
// "0x10", "inf" and an empty text are none). False, with `value` unchanged, otherwise or when
// the number does not fit.
bool read_whole_decimal(const std::string& text, std::int32_t& value);
bool read_whole_decimal(const std::string& text, double& value);
// The probing section's version attribute: its number when the text is one finite number
// and blanks; otherwise 0, an outdated section ("nan", "2.1abc").
double section_version(const std::string& text);

// Fixed notation with six decimals, cut after the last digit that is not "0" (the point
// stays): 1.5 gives "1.5", 2 gives "2.".
std::wstring mp6140_text(double value);

}  // namespace probing
