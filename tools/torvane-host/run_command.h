// torvane-host run.
#pragma once

#include <string>
#include <vector>

class loaded_addin;

// torvane-host run DOC.json EXPORT [--operation ID] [--save OUT.json]: loads the document, calls
// the ribbon command EXPORT while the document's user steps are played, prints "EXPORT returned
// N to the host ..." and with --save writes the document as the command left it. With
// --operation the listed operation ID of the add-in is the host's current one first, and EXPORT
// may be one of the exports that edit it (m_param, m_geom and their variants).
int run_export_command(loaded_addin& addin, const std::vector<std::string>& arguments);
