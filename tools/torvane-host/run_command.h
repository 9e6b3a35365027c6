// torvane-host run.
#pragma once

#include <string>
#include <vector>

class loaded_addin;

// torvane-host run DOC.json EXPORT [--save OUT.json]: loads the document, calls the ribbon
// command EXPORT while the document's user steps are played, prints "EXPORT returned N to the
// host ..." and with --save writes the document as the command left it.
int run_export_command(loaded_addin& addin, const std::vector<std::string>& arguments);
