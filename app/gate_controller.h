// The controller the gate hands every command: made once, then kept while the post settings,
// the add-in's language and the user-defined definitions it was made from are unchanged.
#pragma once

#include <memory>

struct ProbingAppSettings;
class ProbingApplication;

namespace probing::cnc_definition {
class base;
}

// The kept controller into `output` when nothing it was made from has changed (the
// application's custom definition folder set again as making it set it); otherwise what
// create_cnc_definition makes, kept for later commands when it can be checked that way.
// False as create_cnc_definition is.
bool gate_controller(const ProbingAppSettings& settings, ProbingApplication& app,
                     std::shared_ptr<probing::cnc_definition::base>& output);

// Drops the kept controller: the next gate makes one anew.
void forget_gate_controller();
