#include "probing/cnc_definition/custom_cycles/extension.h"

namespace probing::cnc_definition::custom_cycles {

extension::extension(std::wstring extension_id, std::wstring extension_name, Json::Value definition)
    : base(std::move(extension_id), std::move(extension_name)), document(std::move(definition))
{
}

bool extension::initialise()
{
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles
