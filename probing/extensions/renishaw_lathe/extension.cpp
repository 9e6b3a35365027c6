#include "probing/extensions/renishaw_lathe/extension.h"

#include "probing/cnc_definition/base.h"
#include "probing/extensions/renishaw_lathe/cycles/bore.h"
#include "probing/extensions/renishaw_lathe/cycles/bore_3_point.h"
#include "probing/extensions/renishaw_lathe/cycles/boss.h"
#include "probing/extensions/renishaw_lathe/cycles/boss_3_point.h"
#include "probing/extensions/renishaw_lathe/cycles/c_find_pocket.h"
#include "probing/extensions/renishaw_lathe/cycles/c_find_web.h"
#include "probing/extensions/renishaw_lathe/cycles/caxis.h"
#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_external.h"
#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_internal.h"
#include "probing/extensions/renishaw_lathe/cycles/pocket.h"
#include "probing/extensions/renishaw_lathe/cycles/pocket_angle.h"
#include "probing/extensions/renishaw_lathe/cycles/point.h"
#include "probing/extensions/renishaw_lathe/cycles/point_angle.h"
#include "probing/extensions/renishaw_lathe/cycles/rectangle_inside.h"
#include "probing/extensions/renishaw_lathe/cycles/rectangle_outside.h"
#include "probing/extensions/renishaw_lathe/cycles/web.h"
#include "probing/extensions/renishaw_lathe/cycles/web_angle.h"
#include "probing/extensions/renishaw_lathe/support.h"
#include "utility/debug_log.h"
#include "utility/format.h"

namespace probing::third_party::renishaw_lathe {

namespace {

using probing_extension::prototype_list;

constexpr int vertical = 1;
constexpr int horizontal = 0;

// The families' groups: A neither haas nor okuma (angled, three-point and point-at-angle
// cycles), B okuma or siemens (C-axis find cycles), C okuma (multi-position cycles).
struct groups {
    bool angled;
    bool c_find;
    bool multi_position;
};

// The datum and inspection cycles after the angled pair (or, vertically, after the widths).
void append_common(prototype_list& list, const CycleCategory& category, const groups& with)
{
    list.push_back(make_RectangleInside(category));
    list.push_back(make_RectangleOutside(category));
    list.push_back(make_bore(category));
    list.push_back(make_boss(category));
    if (with.angled) {
        list.push_back(make_bore_3_point(category));
        list.push_back(make_boss_3_point(category));
    }
    list.push_back(make_point(category));
    if (with.angled)
        list.push_back(make_point_angle(category));
}

void append_vertical(prototype_list& list, const groups& with)
{
    list.push_back(make_CAxis(CycleCategory::lathe_alignment(vertical)));
    const CycleCategory datum = CycleCategory::lathe_datum(vertical);
    list.push_back(make_pocket(datum));
    list.push_back(make_web(datum));
    if (with.angled) {
        list.push_back(make_pocket_angle(datum));
        list.push_back(make_web_angle(datum));
    }
    append_common(list, datum, with);
    const CycleCategory inspection = CycleCategory::lathe_inspection(vertical);
    list.push_back(make_pocket(inspection));
    list.push_back(make_web(inspection));
    if (with.angled) {
        list.push_back(make_web_angle(inspection));
        list.push_back(make_pocket_angle(inspection));
    }
    append_common(list, inspection, with);
}

void append_horizontal(prototype_list& list, const groups& with)
{
    list.push_back(make_CAxis(CycleCategory::lathe_alignment(horizontal)));
    for (const CycleCategory& category :
         {CycleCategory::lathe_datum(horizontal), CycleCategory::lathe_inspection(horizontal)}) {
        if (with.multi_position && category.key == L"inspection") {
            list.push_back(make_CX_Multi_Position_External(category));
            list.push_back(make_CX_Multi_Position_Internal(category));
        }
        list.push_back(make_pocket(category));
        list.push_back(make_web(category));
        if (with.c_find) {
            list.push_back(make_c_find_web(category));
            list.push_back(make_c_find_pocket(category));
        }
        if (with.angled) {
            list.push_back(make_pocket_angle(category));
            list.push_back(make_web_angle(category));
        }
        append_common(list, category, with);
    }
}

}  // namespace

extension::extension() : base(L"Renishaw", L"Renishaw") {}

std::wstring extension::display_name() const
{
    const auto controller = cnc_definition();
    return controller ? controller->display_name() + L" " + name : name;
}

bool extension::initialise()
{
    const int family = controller_family(*this);
    if (family == family_unsupported) {
        const auto controller = cnc_definition();
        utility::write_log(utility::format(L"%s - Unsupported cnc definition '%s'\n", name,
                                           controller ? controller->display_name() : std::wstring()));
        return false;
    }
    const groups with{family != family_haas && family != family_okuma,
                      family == family_okuma || family == family_siemens, family == family_okuma};
    cycles_.clear();
    if (!mill_turn_mode())
        append_vertical(cycles_, with);
    append_horizontal(cycles_, with);
    return true;
}

}  // namespace probing::third_party::renishaw_lathe
