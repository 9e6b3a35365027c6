/*
 * Gives the extension's base its two names and reports initialisation as successful.
 */
#include "probing/third_party/renishaw_lathe/extension.h"

namespace probing::third_party::renishaw_lathe {

extension::extension() : base(L"Renishaw", L"Renishaw") {}

bool extension::initialise()
{
    return true;
}

}  // namespace probing::third_party::renishaw_lathe
