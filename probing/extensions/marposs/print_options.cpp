/*
 * Builds a fresh list on each call, so a caller can alter its copy freely.
 */
#include "probing/extensions/marposs/print_options.h"

namespace probing::third_party::marposs {

std::vector<cycle::parameter_option> print_data_options()
{
    return {{0, L"No", {}}, {1, L"Print with heading", {}}, {2, L"Print without heading", {}}};
}

}  // namespace probing::third_party::marposs
