// The Renishaw lathe macro package: turning-centre cycles in a vertical and a horizontal
// orientation for the fanuc, doosan, haas, mazak, okuma and siemens families.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::renishaw_lathe {

class extension : public probing_extension::base {
public:
    extension();

    // The controller's display name, a blank and the name.
    std::wstring display_name() const override;
    // The cycle-probing prototypes of the controller's family in catalogue order; refused,
    // with a trace line, for an unsupported family.
    bool initialise() override;
};

}  // namespace probing::third_party::renishaw_lathe
