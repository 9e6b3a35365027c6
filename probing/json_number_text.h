// Numbers as jsoncpp's writers print them, shared by the compact and the styled writers.
#pragma once

#include <cstddef>

namespace probing {

// Room for the longest real text.
inline constexpr std::size_t json_real_text_size = 40;

// "%.17g", then ".0" when that shows neither a point nor an exponent; a NaN as null and the
// infinities as -1e+9999 and 1e+9999 (which do not read back). Its length.
std::size_t json_real_text(double value, char (&buffer)[json_real_text_size]);

}  // namespace probing
