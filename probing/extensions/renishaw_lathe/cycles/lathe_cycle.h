// The base of every Renishaw lathe cycle class: the identity it is made with, its measuring
// macro's programs by controller family, the title made from them and the output preparation
// of the frame.
#pragma once

#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

namespace probing::third_party::renishaw_lathe::cycles {

// What a cycle class is made from: its identity, and its programs under the families fanuc,
// doosan, mazak, okuma and siemens (`common`) and under haas.
struct cycle_constants {
    cycle_identity identity;
    program_pair common;
    program_pair haas;
};

class lathe_cycle : public probe_cycle {
public:
    // The name with the measuring macro's program.
    std::wstring display_name() const override;
    bool on_prepare_output() override;

    // The measuring macro's program for the family of the cycle's extension; -1 when the
    // family has none.
    int program_number(bool horizontal) const;

protected:
    lathe_cycle(const CycleCategory& category, const cycle_constants& constants);

private:
    program_pair common_;
    program_pair haas_;
};

}  // namespace probing::third_party::renishaw_lathe::cycles
