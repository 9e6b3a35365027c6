/*
 * Supplies the inside form of width_cycle: it passes false to the base, then sets the names,
 * picture and help keys for its orientation.
 */
#include "probing/extensions/marposs/cycles/pocket.h"

#include "probing/extensions/marposs/cycle_identity.h"

namespace probing::third_party::marposs::cycles {

namespace pocket_local {

// Orientation 1 with the ending "image" gives generic_lathe_rib_vertical_image. An orientation
// other than 0 or 1 gives an empty key.
std::wstring help_key(const CycleCategory& category, const wchar_t* ending)
{
    switch (category.orientation) {
    case 1: return std::wstring(L"generic_lathe_rib_vertical_") + ending;
    case 0: return std::wstring(L"pocket_horizontal_display_") + ending;
    default: return {};
    }
}

}  // namespace pocket_local

pocket::pocket(CycleCategory category) : width_cycle(false)
{
    // The empty third text makes the full name fall back to "Width Inside".
    set_cycle_identity(*this, category,
                       {L"pocket", L"Width Inside", L"", 2024, pocket_local::help_key(category, L"image"), pocket_local::help_key(category, L"text"),
                        measure_type::ridge_od});
}

std::shared_ptr<probe_cycle> pocket::create_instance() const
{
    return std::make_shared<pocket>(category);
}

std::shared_ptr<probe_cycle> pocket::copy_instance() const { return std::make_shared<pocket>(*this); }

}  // namespace probing::third_party::marposs::cycles
