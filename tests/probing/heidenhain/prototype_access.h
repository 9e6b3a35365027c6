// Reads the state every Heidenhain prototype class keeps, whatever its class.
#pragma once

#include "probing/cnc_definition/heidenhain/cycle_tch_probe_400.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_401.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_402.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_403.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_404.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_405.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_408.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_409.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_412.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_413.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_414.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_415.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_416.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_417.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_418.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_419.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_422.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_423.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_424.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_425.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_426.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_427.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_430.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_431.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_444.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1410.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1411.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_1420.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_461.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_462.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_463.h"

#include <cstdint>
#include <optional>

namespace heidenhain_test {

using probing::cnc_definition::heidenhain;

// Recovers which of the listed Heidenhain cycle classes an object belongs to when only a reference
// to the common base is at hand, and returns a snapshot of its counts, dialect flag and number.
// The class list in all_cycles drives both lookups: state_of tries a cast to one class after
// another, while list_length needs no object and goes by the cycle number. Nothing is stored
// between calls, so order of use does not matter. A cycle class that is not in that list yields an
// empty optional from state_of and adds nothing to list_length.
struct prototype_state {
    // The fields are filled by position in cycle_classes::read, so their order here and the order
    // in its braces must change together. This one and iso_dialect are read through the object.
    std::uint64_t parameter_count;
    bool iso_dialect;
    // Taken from the class that matched, not from the object, and so is list_length.
    int cycle_number;
    std::uint64_t list_length;
};

// Holds only static functions, and each runs over the whole pack. A new cycle class needs its
// include and its entry in all_cycles to be found.
template <class... Cycles>
struct cycle_classes {
    // The first class in list order to which the object can be cast wins. The cast also succeeds
    // for a base class, so if one listed class derived from another, the derived one would have to
    // come first.
    static std::optional<prototype_state> state_of(const probing::probe_cycle& cycle)
    {
        // The comma fold runs left to right and fills the state at most once. If the casts to the
        // first two classes fail and the third succeeds, the conditional keeps that result and no
        // further cast is tried.
        std::optional<prototype_state> state;
        ((state = state ? state : read<Cycles>(cycle)), ...);
        // Still empty when no class of the list matched, so callers must test it before reading
        // fields.
        return state;
    }
    // Gives 0 for a number that no listed class has, which looks the same as a class whose list
    // length is 0.
    static std::uint64_t list_length(int number)
    {
        // Each class is compared, with no early stop. If only the third class has the number, the
        // length stays 0 for two steps, takes that class's constant, and is then passed on
        // unchanged. With a number used twice the last class would win, whereas state_of keeps the
        // first match.
        std::uint64_t length = 0;
        ((length = Cycles::cycle_number == number ? Cycles::parameter_list_length : length), ...);
        return length;
    }

private:
    template <class Cycle>
    static std::optional<prototype_state> read(const probing::probe_cycle& cycle)
    {
        // The pointer form of the cast gives null on a mismatch. The reference form would throw
        // std::bad_cast and end the search at the first class that does not fit.
        if (const auto* typed = dynamic_cast<const Cycle*>(&cycle))
            return prototype_state{typed->parameter_count, typed->iso_dialect, Cycle::cycle_number,
                                   Cycle::parameter_list_length};
        // A mismatch is the normal case here and lets the fold in state_of go on to the next
        // class.
        return std::nullopt;
    }
};

using all_cycles = cycle_classes<heidenhain::Cycle_TCH_PROBE_400,
                                   heidenhain::Cycle_TCH_PROBE_401,
                                   heidenhain::Cycle_TCH_PROBE_402,
                                   heidenhain::Cycle_TCH_PROBE_403,
                                   heidenhain::Cycle_TCH_PROBE_404,
                                   heidenhain::Cycle_TCH_PROBE_405,
                                   heidenhain::Cycle_TCH_PROBE_408,
                                   heidenhain::Cycle_TCH_PROBE_409,
                                   heidenhain::Cycle_TCH_PROBE_410,
                                   heidenhain::Cycle_TCH_PROBE_411,
                                   heidenhain::Cycle_TCH_PROBE_412,
                                   heidenhain::Cycle_TCH_PROBE_413,
                                   heidenhain::Cycle_TCH_PROBE_414,
                                   heidenhain::Cycle_TCH_PROBE_415,
                                   heidenhain::Cycle_TCH_PROBE_416,
                                   heidenhain::Cycle_TCH_PROBE_417,
                                   heidenhain::Cycle_TCH_PROBE_418,
                                   heidenhain::Cycle_TCH_PROBE_419,
                                   heidenhain::Cycle_TCH_PROBE_420,
                                   heidenhain::Cycle_TCH_PROBE_421,
                                   heidenhain::Cycle_TCH_PROBE_422,
                                   heidenhain::Cycle_TCH_PROBE_423,
                                   heidenhain::Cycle_TCH_PROBE_424,
                                   heidenhain::Cycle_TCH_PROBE_425,
                                   heidenhain::Cycle_TCH_PROBE_426,
                                   heidenhain::Cycle_TCH_PROBE_427,
                                   heidenhain::Cycle_TCH_PROBE_430,
                                   heidenhain::Cycle_TCH_PROBE_431,
                                   heidenhain::Cycle_TCH_PROBE_444,
                                   heidenhain::Cycle_TCH_PROBE_1410,
                                   heidenhain::Cycle_TCH_PROBE_1411,
                                   heidenhain::Cycle_TCH_PROBE_1420,
                                   heidenhain::Cycle_TCH_PROBE_461,
                                   heidenhain::Cycle_TCH_PROBE_462,
                                   heidenhain::Cycle_TCH_PROBE_463>;

}  // namespace heidenhain_test
