// The box that tells the user which custom definition file cannot be used and why.
#pragma once

#include <string>

namespace probing::cnc_definition::custom_cycles {

// Shows "The custom definition file FILE cannot be used: REASON" once for each state of the
// file (its path, the reason, its size and time of change), so that a command that reads the
// file many times shows it once and a file mended and broken again shows it again. Nothing
// is shown, or remembered, while the application object is silent. A reason of the file reader
// (utility::read_json_file) is shown as it stands, "it is not JSON" as "it is empty" or "it is
// not valid JSON".
void report_broken_definition(const std::wstring& file, const std::wstring& reason);
// The same box each time it is called (a file the user asked to open); nothing while the
// application object is silent.
void show_broken_definition(const std::wstring& file, const std::wstring& reason);

}  // namespace probing::cnc_definition::custom_cycles
