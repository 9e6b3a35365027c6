#include "probing/log_format.h"

#include "utility/debug_log.h"
#include "utility/format.h"

namespace probing {

void log_format(const std::wstring& format, const std::wstring& argument) {
    utility::write_log(utility::format(format, argument));
}

void log_format2(const std::wstring& format, const std::wstring& first, const std::wstring& second) {
    utility::write_log(utility::format(format, first, second));
}

}  // namespace probing
