#include "probing/cnc_definition/custom_cycles/store.h"

namespace probing::cnc_definition::custom_cycles {

bool load_custom_control(std::shared_ptr<base>& output, const std::wstring&)
{
    output.reset();
    return false;
}

bool load_custom_extension(base&, const std::shared_ptr<base>&, const std::wstring&)
{
    return false;
}

}  // namespace probing::cnc_definition::custom_cycles
