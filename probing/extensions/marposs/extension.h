// The Marposs lathe macro package on the fanuc, haas, mazak and okuma controllers.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::marposs {

class extension : public probing_extension::base {
public:
    extension();

    // The controller's display name, a blank, "Marposs"; the name alone without a controller.
    std::wstring display_name() const override;
    // The calibration and cycle-probing prototypes; false, with a trace line, for a controller
    // of another family.
    bool initialise() override;
};

}  // namespace probing::third_party::marposs
