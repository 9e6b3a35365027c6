// The pairs of a cycle's parameters that bound one tolerance band: the upper end never below
// the lower one. The operation panel refuses a reversed pair when its page commits, and a
// stored one makes its cycle write no NC.
#pragma once

#include "probing/cycle/parameter.h"

#include <optional>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::cycle {

struct tolerance_band {
    parameter_ptr upper;
    parameter_ptr lower;
    // The lower end is given as its distance below the nominal (the MillPlus cycles test
    // "nominal - lower"), not as a signed deviation.
    bool lower_below_nominal = false;
};

// Every band of the cycle, upper and lower key by key: the maximum and minimum dimensions and
// limits of the Heidenhain cycles (Q275/Q276, Q277/Q278, Q284/Q285, Q286/Q287, Q288/Q289),
// the upper and lower tolerances of the Makino, MillPlus and Siemens cycles and the validation
// tolerances of the Blum and DMG MORI cycles.
std::vector<tolerance_band> tolerance_bands(const probe_cycle& cycle);

// Both ends in effect (is_active), the upper limit below the lower one.
bool is_reversed(const tolerance_band& band);
// The cycle's first reversed band.
std::optional<tolerance_band> reversed_band(const probe_cycle& cycle);

// "the upper limit Q275 19.9 lies below the lower limit Q276 20"; for a lower end below the
// nominal "the upper limit upper_tolerance -0.1 lies below the lower limit, lower_tolerance 0.05
// below the nominal".
std::wstring reversed_band_text(const tolerance_band& band);
// The same with each end named by `name` (the panel names its rows as it shows them).
std::wstring reversed_band_text(const tolerance_band& band, std::wstring (*name)(const parameter&));

}  // namespace probing::cycle
