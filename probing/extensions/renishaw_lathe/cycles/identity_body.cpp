/*
 * Fills in what identifies a cycle and picks its macro program number and title. set_identity has
 * to run before program_title, which reads the display name stored there. Program numbers depend
 * on the controller family, the title on the orientation and the mill-turn mode.
 */
#include "probing/extensions/renishaw_lathe/cycles/identity_body.h"

#include "probing/probing_extension/base.h"
#include "probing/extensions/renishaw_lathe/identity.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::third_party::renishaw_lathe::cycles {

namespace identity_body_local {

// Stem "bore" with orientation 1 and kind "image" gives "bore_vertical_display_image". A null stem
// is caught first, since a wstring cannot be built from a null pointer.
std::wstring display_key(const wchar_t* stem, int orientation, const wchar_t* kind)
{
    if (!stem || (orientation != 0 && orientation != 1))
        return {};
    return std::wstring(stem) + (orientation == 1 ? L"_vertical_display_" : L"_horizontal_display_") + kind;
}

}  // namespace identity_body_local

void set_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity)
{
    cycle.category = category;
    // The id comes before the number, which is derived from it.
    cycle.id = make_cycle_id(identity.stem, category);
    cycle.number = cycle_number_from_id(cycle.id);
    cycle.display_name_ = identity.name;
    cycle.full_name_ = make_display_name(identity.full_name, category);
    cycle.help_image = identity_body_local::display_key(identity.image_stem, category.orientation, L"image");
    cycle.help_text = identity_body_local::display_key(identity.text_stem, category.orientation, L"text");
    cycle.strategy() = identity.strategy;
    cycle.picture_id_ = identity.picture;
}

int program_number_of(const probe_cycle& cycle, bool horizontal, program_pair common, program_pair haas)
{
    const auto extension = cycle.extension();
    const int family = extension ? controller_family(*extension) : family_unsupported;
    // The caller must handle -1, which is no program number.
    if (!is_supported_family(family))
        return -1;
    const program_pair& pair = family == family_haas ? haas : common;
    return horizontal ? pair.horizontal : pair.vertical;
}

std::wstring program_title(const probe_cycle& cycle, program_pair programs)
{
    // Takes both programs, because mill-turn mode shows the pair.
    return make_program_title(cycle.display_name_, program_text(programs.vertical, programs.horizontal,
                                                                cycle.category.orientation, mill_turn_mode()));
}

}  // namespace probing::third_party::renishaw_lathe::cycles
