#include "probing/third_party/blum/extension.h"

namespace probing::third_party::blum {

extension::extension() : base(L"blum", L"Blum") {}

bool extension::initialise()
{
    return true;
}

}  // namespace probing::third_party::blum
