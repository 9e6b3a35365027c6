// The Renishaw macro package.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::renishaw {

class extension : public probing_extension::base {
public:
    extension();

    // The controller's display name, a blank and the name; the name alone without a controller.
    std::wstring display_name() const override;
    // The package's cycles come with its own work; until then the lists stay empty.
    bool initialise() override;
};

}  // namespace probing::third_party::renishaw
