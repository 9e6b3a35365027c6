// Trace lines with text arguments, formatted by utility::format ("%s" takes a wide text)
// and written by utility::write_log.
#pragma once

#include <string>

namespace probing {

void log_format(const std::wstring& format, const std::wstring& argument);
void log_format2(const std::wstring& format, const std::wstring& first, const std::wstring& second);

}  // namespace probing
