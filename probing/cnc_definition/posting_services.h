// What the controllers' writers post with: the application's settings and label pool, or
// stand-ins for them when no application object exists.
#pragma once

struct ProbingAppSettings;

namespace probing {
class label_pool;
}

namespace probing::cnc_definition {

// The application's settings; without an application object the settings in scope.
const ProbingAppSettings& posting_settings();
// The application's label pool; without an application object one pool of this module, so
// that a writer used on its own still gets numbers.
label_pool& posting_labels();

}  // namespace probing::cnc_definition
