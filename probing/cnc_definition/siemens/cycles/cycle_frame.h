// What every Siemens cycle class shares: its identity, set once by the constructor.
#pragma once

#include "probing/cycle_category.h"
#include "probing/measure_type.h"

namespace probing {
class probe_cycle;
}

namespace probing::siemens_detail {

// The names, picture, help keys and strategy of one variant.
struct cycle_look {
    const wchar_t* display_name = nullptr;
    int picture_id = -1;
    const wchar_t* image_key = nullptr;
    const wchar_t* text_key = nullptr;
    measure_type strategy = measure_type::undefined;
};

// One row per class. A class with the outside flag has both looks; `look` is the outside one.
struct cycle_identity {
    int number;
    const wchar_t* stem;
    cycle_look look;
    cycle_look inside = {};
    // The display name in the inspection category, for a class that names itself by category.
    const wchar_t* inspection_name = nullptr;
};

// Category, key, number, display and full name, picture, help keys and strategy. `outside` is
// read only by a class with both looks.
void apply_identity(probe_cycle& cycle, const cycle_identity& identity, const CycleCategory& category,
                    bool outside = true);
// The flag a new instance gets: false exactly when the cycle's strategy is the inside one.
bool is_outside(const probe_cycle& cycle, const cycle_identity& identity);

}  // namespace probing::siemens_detail
