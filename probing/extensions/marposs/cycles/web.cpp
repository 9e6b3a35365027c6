/*
 * Supplies the outside form of width_cycle: it passes true to the base, then sets the names,
 * picture and help keys for its orientation.
 */
#include "probing/extensions/marposs/cycles/web.h"

#include "probing/extensions/marposs/cycle_identity.h"

namespace probing::third_party::marposs::cycles {

namespace web_local {

// Orientation 0 with the ending "text" gives web_horizontal_display_text. An orientation other
// than 0 or 1 gives an empty key.
std::wstring help_key(const CycleCategory& category, const wchar_t* ending)
{
    switch (category.orientation) {
    case 1: return std::wstring(L"generic_lathe_groove_vertical_") + ending;
    case 0: return std::wstring(L"web_horizontal_display_") + ending;
    default: return {};
    }
}

}  // namespace web_local

web::web(CycleCategory category) : width_cycle(true)
{
    // The empty third text makes the full name fall back to "Width Outside".
    set_cycle_identity(*this, category,
                       {L"web", L"Width Outside", L"", 2025, web_local::help_key(category, L"image"), web_local::help_key(category, L"text"),
                        measure_type::ridge_od});
}

std::shared_ptr<probe_cycle> web::create_instance() const
{
    return std::make_shared<web>(category);
}

std::shared_ptr<probe_cycle> web::copy_instance() const { return std::make_shared<web>(*this); }

}  // namespace probing::third_party::marposs::cycles
