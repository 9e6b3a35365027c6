#include "probing/lathe/macro_output.h"

#include <utility>

namespace probing::lathe {

LatheMacroOutput::LatheMacroOutput(probe_nci_writer* output_writer, std::int32_t family, std::int32_t control_dialect,
                                   CycleCategory cycle_category)
    : writer(output_writer), controller_family(family), dialect(control_dialect), category(std::move(cycle_category))
{
}

}  // namespace probing::lathe
