/*
 * Chooses which measuring cycles to offer from the id of the current controller definition.
 * dialect() reduces that id to 0, 1 or -1, and initialise() fills the cycle lists according to
 * that number. The ISO cycles ask for the same number again through context_of() when they write
 * their output, so both uses depend on one mapping.
 */
#include "probing/extensions/dmg_mori/extension.h"

#include "probing/cnc_definition/base.h"
#include "probing/extensions/dmg_mori/hh_cycles/cycl_def_393_measure_center_of_rotation.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_circle_segment.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_diameter.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_point.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_rectangle.h"
#include "probing/extensions/dmg_mori/iso_cycles/measure_width.h"
#include "utility/debug_log.h"
#include "utility/format.h"

#include <cwctype>

namespace probing::third_party::dmg_mori {

extension::extension() : base(L"dmg_mori", L"DMG Mori") {}

std::wstring extension::display_name() const
{
    const auto controller = cnc_definition();
    return controller ? controller->display_name() + L" " + name : name;
}

int extension::dialect() const
{
    const auto controller = cnc_definition();
    // No controller gives the same -1 as an unknown one, so initialise() ends in its default
    // branch in both cases.
    if (!controller)
        return -1;
    // Works on a copy, so the lower-casing leaves the controller's own id as it is; "FANUC" and
    // "Fanuc" both end up as "fanuc".
    std::wstring key = controller->id;
    for (wchar_t& c : key)
        c = static_cast<wchar_t>(std::towlower(c));
    if (key == L"fanuc")
        return 0;
    if (key == L"heidenhain")
        return 1;
    return -1;
}

bool extension::initialise()
{
    switch (dialect()) {
    case 1:
        cycles_ = {std::make_shared<hh_cycles::cycl_def_393_measure_center_of_rotation>()};
        return true;
    case 0: {
        using namespace iso_cycles;
        surface_cycles_ = {std::make_shared<measure_point>(CycleCategory::inspection())};
        // The loop below appends, so without this a second call would list the cycles twice.
        cycles_.clear();
        // Eight cycles for each of two categories give 16 entries, the datum ones first.
        for (const CycleCategory& category : {CycleCategory::datum(), CycleCategory::inspection()}) {
            cycles_.push_back(std::make_shared<measure_width>(category, false));
            cycles_.push_back(std::make_shared<measure_width>(category, true));
            cycles_.push_back(std::make_shared<measure_rectangle>(category, false));
            cycles_.push_back(std::make_shared<measure_rectangle>(category, true));
            cycles_.push_back(std::make_shared<measure_diameter>(category, false));
            cycles_.push_back(std::make_shared<measure_diameter>(category, true));
            cycles_.push_back(std::make_shared<measure_circle_segment>(category, false));
            cycles_.push_back(std::make_shared<measure_point>(category));
        }
        return true;
    }
    default: {
        const auto controller = cnc_definition();
        utility::write_log(utility::format(L"%s - Unsupported cnc definition '%s'\n", name,
                                           controller ? controller->display_name() : std::wstring()));
        return false;
    }
    }
}

}  // namespace probing::third_party::dmg_mori
