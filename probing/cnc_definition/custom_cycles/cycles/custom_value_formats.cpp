/*
 * Both formatting methods of custom_cycle pass the pattern, value and kind on unchanged to
 * format_custom_value, so equal arguments give the same text whether an output or a value is being
 * formatted.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/custom_cycles/value_format.h"

namespace probing::cnc_definition::custom_cycles::cycles {

std::string custom_cycle::apply_output_format(const std::wstring& pattern, utility::variant value, int kind)
{
    return format_custom_value(pattern, value, kind);
}

std::string custom_cycle::apply_value_format(const std::wstring& pattern, utility::variant value, int kind)
{
    return format_custom_value(pattern, value, kind);
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
