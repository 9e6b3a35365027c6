// torvane-host post and regen.
#pragma once

#include <string>
#include <vector>

class loaded_addin;

// torvane-host post DOC.json [--records] [--no-sequence-numbers]: posts the current machine
// group through the add-in and prints the NC program (docs/posting.md).
int post_command(loaded_addin& addin, const std::vector<std::string>& arguments);
// torvane-host regen DOC.json OP: regenerates operation OP through its regenerate entry and
// prints its NCI records, one line each.
int regen_command(loaded_addin& addin, const std::vector<std::string>& arguments);
