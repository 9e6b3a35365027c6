// Numbers read from wide texts by the C library's rules in the C locale, whatever the
// process locale is. Integer ranges are those of Windows (32-bit int and unsigned long).
#pragma once

#include <string>

namespace utility {

// _wtof: leading white space, then the longest number (decimal, hexadecimal, inf, nan); 0 when none.
double text_to_double(const std::wstring& text);
// _wtoi: leading white space, a sign and decimal digits; 0 when none; saturates at the int range.
int text_to_int(const std::wstring& text);
// wcstoul with base 0 ("0x" hexadecimal, a leading "0" octal) in the 32-bit range: out of
// range gives 4294967295, a leading minus negates modulo 2^32; 0 when there is no number.
unsigned text_to_unsigned(const std::wstring& text);
// wcstod over the whole text: true when it reads one number in range and nothing follows.
bool read_whole_double(const std::wstring& text, double& value);
// What "%.*f" gives in the C locale: the exact value rounded to `decimals` for a finite value, the C
// library's spelling for the others.
std::wstring fixed_text(double value, int decimals);

}  // namespace utility
