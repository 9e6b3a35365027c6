// The DMG MORI macro package: G-code measuring cycles under fanuc, CYCL DEF 393 under
// heidenhain.
#pragma once

#include "probing/probing_extension/base.h"

namespace probing::third_party::dmg_mori {

class extension : public probing_extension::base {
public:
    extension();

    // The controller's display name, a blank and the name.
    std::wstring display_name() const override;
    // Refused, with a trace line, under a controller of neither dialect.
    bool initialise() override;

    // 0 under "fanuc", 1 under "heidenhain" (ids compared in lower case), else -1.
    int dialect() const;
};

}  // namespace probing::third_party::dmg_mori
