// The context a lathe cycle's NC writer works on while it writes one cycle; it lives for one
// output call and never outlives its writer.
#pragma once

#include "probing/cycle_category.h"

#include <cstdint>

namespace probing {
class probe_nci_writer;
}

namespace probing::lathe {

struct LatheMacroOutput {
    LatheMacroOutput(probe_nci_writer* writer, std::int32_t controller_family, std::int32_t dialect,
                     CycleCategory category);

    probe_nci_writer* writer;  // not owned
    // Numbered by the owning extension; -1 when it knows none.
    std::int32_t controller_family;
    std::int32_t dialect;
    CycleCategory category;  // an owned copy
};

}  // namespace probing::lathe
