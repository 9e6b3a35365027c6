/*
 * Fills the descriptive fields of a probe cycle from one cycle_identity and answers questions
 * about its category and controller family. The Marposs constructors call set_cycle_identity, and
 * the category tests rely on the category it stores.
 */
#include "probing/extensions/marposs/cycle_identity.h"

#include "utility/format.h"
#include "probing/probe_cycle.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/marposs/controller_family.h"
#include "probing/extensions/marposs/cycle_id.h"
#include "probing/extensions/marposs/macro_writer.h"

namespace probing::third_party::marposs {

void set_cycle_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity)
{
    cycle.category = category;
    // The category is stored first because the id is built from it, and the number is then looked
    // up by that id.
    cycle.id = make_cycle_id(identity.stem, cycle.category);
    cycle.number = cycle_number_from_id(cycle.id);
    cycle.display_name_ = identity.name;
    cycle.full_name_ =
        make_display_name(identity.full_name_text.empty() ? identity.name : identity.full_name_text, cycle.category);
    cycle.picture_id_ = identity.picture;
    cycle.help_image = identity.help_image;
    cycle.help_text = identity.help_text;
    // The strategy's enumerator value is the index into the key list, so the two must keep the
    // same order.
    cycle.strategy_ = measure_type_keys()[static_cast<std::size_t>(identity.strategy)];
}

std::wstring program_text(int program)
{
    return utility::format(L"O%d", program);
}

bool is_datum(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::datum().key;
}

bool is_inspection(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::inspection().key;
}

bool is_alignment(const probe_cycle& cycle)
{
    return cycle.category.key == CycleCategory::alignment().key;
}

int family_of(const probe_cycle& cycle)
{
    // Held in a local so that the extension is tested and used through the same pointer.
    const extension_ptr extension = cycle.extension();
    return extension ? controller_family(*extension) : -1;
}

}  // namespace probing::third_party::marposs
