// Controller settings stored with a probing operation.
#pragma once

#include <string>

struct ProbingAppSettings;

// Applies the controller settings of the stored operation data (a JSON text) to the
// record: members with cut-number names holding "id", in name order, the last one winning.
void apply_stored_controller_settings(const std::string& data, ProbingAppSettings& target);
