// Trace lines: always to the debug output, and appended to the log file while one is set.
#pragma once

#include <string>

namespace utility {

// Writes one trace line as given (no time stamp, no line end added). Empty text does nothing.
void write_log(const std::wstring& text);

// The process-wide log file path; empty while no application object exists.
const std::wstring& log_path();
void set_log_path(const std::wstring& path);

}  // namespace utility
