// The Marposs lathe macro package.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::marposs {

class extension : public probing_extension::base {
public:
    extension();

    // The package's cycles come with its own work; until then the lists stay empty.
    bool initialise() override;
};

}  // namespace probing::third_party::marposs
