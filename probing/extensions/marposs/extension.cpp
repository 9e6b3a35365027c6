/*
 * Offers the package's cycles as prototype objects, sorted into a calibration list and a probing
 * list. Initialisation first checks the controller family, then fills both lists through two
 * templated and table-like helpers that pair each cycle class with a category, an orientation and
 * its variants. The orientation decides which classes and variants are offered.
 */
#include "probing/extensions/marposs/extension.h"

#include "probing/cnc_definition/base.h"
#include "probing/extensions/marposs/controller_family.h"
#include "probing/extensions/marposs/cycles/bore.h"
#include "probing/extensions/marposs/cycles/boss.h"
#include "probing/extensions/marposs/cycles/calibration_groove.h"
#include "probing/extensions/marposs/cycles/calibration_point.h"
#include "probing/extensions/marposs/cycles/pocket.h"
#include "probing/extensions/marposs/cycles/point.h"
#include "probing/extensions/marposs/cycles/web.h"
#include "utility/debug_log.h"
#include "utility/format.h"

namespace probing::third_party::marposs {

namespace {

using namespace cycles;
using category_maker = CycleCategory (*)(int orientation);

// These values become the orientation of the category record, which the macro writers compare with
// 0 and 1 to choose programs and axis words.
constexpr int horizontal = 0;
constexpr int vertical = 1;

// Prototypes of one class, each with a fresh category record, one per variant given.
template <class Cycle, class... Variants>
void add(probing_extension::prototype_list& list, category_maker category, int orientation, Variants... variants)
{
    // A comma fold over an empty pack does nothing, so without this branch the classes given no
    // variant would never be registered. In the fold, the category maker runs again for each
    // variant, so no two prototypes are built from the same call.
    if constexpr (sizeof...(Variants) == 0)
        list.push_back(std::make_shared<Cycle>(category(orientation)));
    else
        (list.push_back(std::make_shared<Cycle>(category(orientation), variants)), ...);
}

void add_orientation(probing_extension::prototype_list& list, category_maker category, int orientation)
{
    add<pocket>(list, category, orientation);
    add<web>(list, category, orientation);
    // Vertical gets three prototypes: pocket, web and point variant 0. Horizontal gets eleven:
    // pocket, web and three variants each of bore, boss and point.
    if (orientation == vertical) {
        add<point>(list, category, orientation, 0);
        return;
    }
    add<bore>(list, category, orientation, 1, 2, 3);
    add<boss>(list, category, orientation, 1, 2, 3);
    add<point>(list, category, orientation, 0, 1, 2);
}

}  // namespace

extension::extension() : base(L"Marposs", L"Marposs") {}

std::wstring extension::display_name() const
{
    const auto controller = cnc_definition();
    return controller ? controller->display_name() + L" " + name : name;
}

bool extension::initialise()
{
    // Tested before anything is added, so an unsupported controller adds no prototypes here.
    if (controller_family(*this) == -1) {
        const auto controller = cnc_definition();
        utility::write_log(utility::format(L"%s - Unsupported cnc definition '%s'\n", name.c_str(),
                                           controller ? controller->display_name().c_str() : L""));
        return false;
    }
    // The horizontal groove calibrations have no known macro program; only the vertical one is
    // offered.
    add<calibration_groove>(calibration_cycles_, CycleCategory::lathe_calibration, vertical, 1);
    add<calibration_point>(calibration_cycles_, CycleCategory::lathe_calibration, horizontal);
    // Vertical entries precede horizontal ones, and within each orientation datum precedes
    // inspection; with both categories this adds 2 * (3 + 11) = 28 cycles.
    for (const int orientation : {vertical, horizontal}) {
        add_orientation(cycles_, CycleCategory::lathe_datum, orientation);
        add_orientation(cycles_, CycleCategory::lathe_inspection, orientation);
    }
    return true;
}

}  // namespace probing::third_party::marposs
