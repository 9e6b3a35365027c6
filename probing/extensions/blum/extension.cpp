/*
 * Checks the controller and then fills the package's two prototype lists, one for cycle probing
 * and one for surface probing. The cycles come from a single helper that is run once per category,
 * so datum and inspection offer the same set.
 */
#include "probing/extensions/blum/extension.h"

#include "probing/cnc_definition/base.h"
#include "probing/extensions/blum/cycles/measure_angle.h"
#include "probing/extensions/blum/cycles/measure_circle_segment.h"
#include "probing/extensions/blum/cycles/measure_corner_2d.h"
#include "probing/extensions/blum/cycles/measure_corner_3d.h"
#include "probing/extensions/blum/cycles/measure_diameter.h"
#include "probing/extensions/blum/cycles/measure_point.h"
#include "probing/extensions/blum/cycles/measure_width.h"
#include "probing/extensions/blum/identity.h"
#include "utility/debug_log.h"
#include "utility/format.h"

namespace probing::third_party::blum {

extension::extension() : base(L"blum", L"Blum") {}

std::wstring extension::display_name() const
{
    // There may be no controller; the name then starts with the blank.
    const auto controller = cnc_definition();
    return (controller ? controller->display_name() : std::wstring()) + L" " + name;
}

bool extension::initialise()
{
    // Tested before any cycle is made, so a refused controller leaves both lists untouched.
    if (controller_kind(*this) == -1) {
        const auto controller = cnc_definition();
        utility::write_log(utility::format(L"%s - Unsupported cnc definition '%s'\n", name,
                                           controller ? controller->display_name() : std::wstring()));
        return false;
    }
    using namespace cycles;
    // The angle cycle is added once, outside the categories. Each category adds nine more, which
    // makes 1 + 2 * 9 = 19.
    probing_extension::prototype_list made = {std::make_shared<measure_angle>()};
    // Each category's cycles, each of them from a fresh category record.
    const auto add_category = [&made](CycleCategory (*category)()) {
        made.push_back(std::make_shared<measure_point>(category()));
        made.push_back(std::make_shared<measure_corner_2d>(category()));
        made.push_back(std::make_shared<measure_corner_3d>(category()));
        // False comes first, so the inside variant is listed before the outside one.
        for (const bool outside : {false, true})
            made.push_back(std::make_shared<measure_width>(category(), outside));
        for (const bool outside : {false, true})
            made.push_back(std::make_shared<measure_diameter>(category(), outside));
        for (const bool outside : {false, true})
            made.push_back(std::make_shared<measure_circle_segment>(category(), outside));
    };
    add_category(CycleCategory::datum);
    add_category(CycleCategory::inspection);
    // Replaces the list instead of adding to it, so initialising again creates no duplicates.
    cycles_ = std::move(made);
    // A separate object from the inspection point in the main list, so the two are set up
    // independently.
    surface_cycles_ = {std::make_shared<measure_point>(CycleCategory::inspection())};
    return true;
}

}  // namespace probing::third_party::blum
