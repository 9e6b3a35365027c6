// The Renishaw macro package for the Fanuc-style controllers.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::renishaw {

class extension : public probing_extension::base {
public:
    extension();

    // The controller's display name, a blank and the name; the name alone without a controller.
    std::wstring display_name() const override;
    // The prototypes of the controller's kind; a trace line and false for a controller the
    // package does not know.
    bool initialise() override;
    // The inspection reports of the controller's kind, built afresh on every call.
    std::vector<custom_log> default_custom_logs() const override;
};

}  // namespace probing::third_party::renishaw
