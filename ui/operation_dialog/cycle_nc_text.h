// The NC text a cycle writes on its own, as the Cycle page's preview and the cycle editor's
// Preview page show it: numbered from 0, with the probe-on and probe-off blocks.
#pragma once

#include <string>

namespace probing {
class probe_cycle;
}

struct cycle_nc_text {
    std::wstring text;
    // CR LF pairs plus one, at least 10: the text lines a box is sized for.
    int line_count = 10;
};

// Restarts the application's label pool at 0, rewrites the record file "Probing.PrbNci" (one
// that cannot be opened stops nothing) and collects the cycle's text.
cycle_nc_text make_cycle_nc_text(probing::probe_cycle& cycle);
