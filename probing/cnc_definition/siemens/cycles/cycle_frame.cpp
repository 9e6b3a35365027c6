/*
 * Fills a cycle's identity from one row of constants and later reads the side of the feature back
 * out of it. The strategy that apply_identity stores is what is_outside compares, so the answer
 * means something only once the identity has been applied.
 */
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"

#include "probing/cnc_definition/siemens.h"
#include "probing/probe_cycle.h"

namespace probing::siemens_detail {

namespace cycle_frame_local {

bool has_outside_flag(const cycle_identity& identity) { return identity.inside.display_name != nullptr; }

}  // namespace cycle_frame_local

void apply_identity(probe_cycle& cycle, const cycle_identity& identity, const CycleCategory& category, bool outside)
{
    cycle.category = category;
    const bool flagged = cycle_frame_local::has_outside_flag(identity);
    std::wstring feature = identity.stem;
    if (flagged)
        feature += outside ? L"_outside" : L"_inside";
    cycle.id = cnc_definition::siemens::cycle_type_key(identity.number, feature, category);
    // Looked up from the key just built, so the id has to be assigned first.
    cycle.number = cnc_definition::siemens::cycle_type_id(cycle.id);

    const cycle_look& look = flagged && !outside ? identity.inside : identity.look;
    cycle.display_name_ = identity.inspection_name && category.key == CycleCategory::inspection().key
                              ? identity.inspection_name
                              : look.display_name;
    cycle.picture_id_ = look.picture_id;
    cycle.help_image = look.image_key;
    cycle.help_text = look.text_key;
    cycle.full_name_ = category_cycle_name(cycle.display_name_, category);
    cycle.strategy() = {look.strategy, measure_type_key(look.strategy)};
}

bool is_outside(const probe_cycle& cycle, const cycle_identity& identity)
{
    // A row without an inside look holds measure_type::undefined there, so a cycle with any real
    // strategy counts as outside.
    return cycle.strategy().first != identity.inside.strategy;
}

}  // namespace probing::siemens_detail
