#include "probing/third_party/marposs/extension.h"

namespace probing::third_party::marposs {

extension::extension() : base(L"Marposs", L"Marposs") {}

bool extension::initialise()
{
    return true;
}

}  // namespace probing::third_party::marposs
