// The C locale as a handle, for number formatting and parsing that ignores the process locale.
#pragma once

#include <locale.h>

namespace utility {

locale_t c_locale();

}  // namespace utility
