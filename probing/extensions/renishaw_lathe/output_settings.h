// What the lathe macro writers read of the application at the moment they write.
#pragma once

struct ProbingAppSettings;

namespace probing::third_party::renishaw_lathe {

// The siemens call forms by the settings' machine type, compared exactly: "Y-Axis -
// Standard", "Y-Axis - HMI" or any other text.
enum class siemens_form { other, standard, hmi };
siemens_form current_siemens_form();

// The application's settings; null without an application object.
const ProbingAppSettings* current_settings();

// fanuc, doosan, haas and mazak: the "G65" call and letter arguments.
bool is_iso_family(int family);

}  // namespace probing::third_party::renishaw_lathe
