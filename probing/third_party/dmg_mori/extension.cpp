#include "probing/third_party/dmg_mori/extension.h"

namespace probing::third_party::dmg_mori {

extension::extension() : base(L"dmg_mori", L"DMG Mori") {}

bool extension::initialise()
{
    return true;
}

}  // namespace probing::third_party::dmg_mori
