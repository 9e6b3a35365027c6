// The Blum macro package for the brother, fanuc, haas, mitsubishi and okuma controllers.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::blum {

class extension : public probing_extension::base {
public:
    extension();

    // The controller's display name, a blank and "Blum".
    std::wstring display_name() const override;
    // The nineteen cycle-probing prototypes and the surface-probing point; refused, with a
    // trace line, under any other controller.
    bool initialise() override;
};

}  // namespace probing::third_party::blum
