/*
 * Supplies the choices for what a tolerance check applies to; both lists share the values -1 and 1
 * and differ in one label.
 */
#include "probing/extensions/blum/option_lists.h"

namespace probing::third_party::blum {

cycle::option_list options_tolerance_type_width()
{
    return {{utility::variant(-1), L"Centre point", {}}, {utility::variant(1), L"Width", {}}};
}

cycle::option_list options_tolerance_type_diameter()
{
    return {{utility::variant(-1), L"Centre point", {}}, {utility::variant(1), L"Diameter", {}}};
}

}  // namespace probing::third_party::blum
