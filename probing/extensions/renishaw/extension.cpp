/*
 * Decides which probing cycles and report logs are offered for the controller at hand. The
 * initialise method turns the controller into a kind number and appends cycle prototypes to four
 * lists, for surface, general, calibration and tool-setter cycles; the kind leaves some of them
 * out. The small add helpers build each prototype from a category and the flags of its
 * constructor, so the order of the calls is the order in the lists. The report logs work from the
 * same kind number but do not depend on initialise.
 */
#include "probing/extensions/renishaw/extension.h"

#include "probing/cnc_definition/base.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/calibration_diameter_offset.h"
#include "probing/extensions/renishaw/cycles/calibration_diameter_radius.h"
#include "probing/extensions/renishaw/cycles/calibration_diameter_vector.h"
#include "probing/extensions/renishaw/cycles/calibration_point.h"
#include "probing/extensions/renishaw/cycles/measure_4th_axis.h"
#include "probing/extensions/renishaw/cycles/measure_5_point_rectangle.h"
#include "probing/extensions/renishaw/cycles/measure_angle.h"
#include "probing/extensions/renishaw/cycles/measure_angle_PK.h"
#include "probing/extensions/renishaw/cycles/measure_angled_surface_point.h"
#include "probing/extensions/renishaw/cycles/measure_circle_segment.h"
#include "probing/extensions/renishaw/cycles/measure_contour.h"
#include "probing/extensions/renishaw/cycles/measure_corner.h"
#include "probing/extensions/renishaw/cycles/measure_diameter.h"
#include "probing/extensions/renishaw/cycles/measure_pcd.h"
#include "probing/extensions/renishaw/cycles/measure_point.h"
#include "probing/extensions/renishaw/cycles/measure_rectangle.h"
#include "probing/extensions/renishaw/cycles/measure_surface_point.h"
#include "probing/extensions/renishaw/cycles/measure_two_points.h"
#include "probing/extensions/renishaw/cycles/measure_width.h"
#include "probing/extensions/renishaw/cycles/tool_setter_diameter.h"
#include "probing/extensions/renishaw/cycles/tool_setter_diameter_extended.h"
#include "probing/extensions/renishaw/default_custom_logs.h"
#include "utility/debug_log.h"
#include "utility/format.h"

#include <initializer_list>

namespace probing::third_party::renishaw {

namespace {

using namespace cycles;
using category_maker = CycleCategory (*)();

bool is_one_of(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

// Appends prototypes of one class, each with a fresh category record, in argument order.
template <class Cycle, class... Flags>
void add(probing_extension::prototype_list& list, category_maker category, Flags... flags)
{
    // The flags go straight to the constructor of Cycle, so they must match it in number, type and
    // order.
    list.push_back(std::make_shared<Cycle>(category(), flags...));
}

// Adds the pair of a class whose constructor takes one flag after the category, the false one
// first.
template <class Cycle>
void add_sides(probing_extension::prototype_list& list, category_maker category)
{
    add<Cycle>(list, category, false);
    add<Cycle>(list, category, true);
}

// Covers the four combinations of the two flags, the first flag changing fastest: false false,
// true false, false true, true true.
void add_widths(probing_extension::prototype_list& list, category_maker category)
{
    add<measure_width>(list, category, false, false);
    add<measure_width>(list, category, true, false);
    add<measure_width>(list, category, false, true);
    add<measure_width>(list, category, true, true);
}

}  // namespace

extension::extension() : base(L"renishaw", L"Renishaw") {}

std::wstring extension::display_name() const
{
    const auto controller = cnc_definition();
    return controller ? controller->display_name() + L" " + name : name;
}

bool extension::initialise()
{
    const int kind = controller_kind(*this);
    // Tested before the first add, so an unsupported controller leaves the lists as they were.
    if (kind == -1) {
        const auto controller = cnc_definition();
        utility::write_log(utility::format(L"%s - Unsupported cnc definition '%s'\n", name,
                                           controller ? controller->display_name() : std::wstring()));
        return false;
    }
    // Milltronics, giddingslewis, haas and doosan have neither the K angle nor the five-point
    // rectangle program; the first three have no angled surface program either.
    const bool full_feature_set = !is_one_of(kind, {2, 3, 5, 8});
    // Kind 8 shows why there are two conditions: full_feature_set is false and angled_surface
    // true, so it loses the K angle and five-point cycles but keeps the angled surface point.
    const bool angled_surface = !is_one_of(kind, {2, 3, 5});

    // The adds append and nothing here empties the lists, so a second successful call would enter
    // each prototype twice.
    add<measure_surface_point>(surface_cycles_, CycleCategory::inspection);
    if (angled_surface)
        add<measure_angled_surface_point>(surface_cycles_, CycleCategory::inspection);

    add<measure_angle>(cycles_, CycleCategory::alignment);
    if (full_feature_set)
        add<measure_angle_PK>(cycles_, CycleCategory::alignment);
    // The flag makes two prototypes of one class; true comes first here, unlike in add_sides.
    add<measure_4th_axis>(cycles_, CycleCategory::alignment, true);
    add<measure_4th_axis>(cycles_, CycleCategory::alignment, false);
    add<measure_two_points>(cycles_, CycleCategory::alignment);

    // Datum and inspection share many classes, but each category needs prototypes of its own,
    // because the category is handed to the constructor.
    add_widths(cycles_, CycleCategory::datum);
    add_sides<measure_rectangle>(cycles_, CycleCategory::datum);
    if (full_feature_set)
        add_sides<measure_5_point_rectangle>(cycles_, CycleCategory::datum);
    add_sides<measure_diameter>(cycles_, CycleCategory::datum);
    add_sides<measure_circle_segment>(cycles_, CycleCategory::datum);
    add_sides<measure_corner>(cycles_, CycleCategory::datum);
    add_sides<measure_point>(cycles_, CycleCategory::datum);

    add<measure_angle>(cycles_, CycleCategory::inspection);
    if (full_feature_set)
        add<measure_angle_PK>(cycles_, CycleCategory::inspection);
    add<measure_4th_axis>(cycles_, CycleCategory::inspection, true);
    add<measure_4th_axis>(cycles_, CycleCategory::inspection, false);
    add_widths(cycles_, CycleCategory::inspection);
    add_sides<measure_rectangle>(cycles_, CycleCategory::inspection);
    if (full_feature_set)
        add_sides<measure_5_point_rectangle>(cycles_, CycleCategory::inspection);
    add_sides<measure_diameter>(cycles_, CycleCategory::inspection);
    add_sides<measure_circle_segment>(cycles_, CycleCategory::inspection);
    add_sides<measure_corner>(cycles_, CycleCategory::inspection);
    add_sides<measure_point>(cycles_, CycleCategory::inspection);
    add<measure_two_points>(cycles_, CycleCategory::inspection);
    add_sides<measure_pcd>(cycles_, CycleCategory::inspection);
    // The class is also in surface_cycles_ for these kinds; this is a separate prototype in the
    // general list.
    if (angled_surface)
        add<measure_angled_surface_point>(cycles_, CycleCategory::inspection);

    // Detection takes a smaller set, without corners, rectangles or angles, so none of the kind
    // conditions applies here.
    add<measure_contour>(cycles_, CycleCategory::detection);
    add_widths(cycles_, CycleCategory::detection);
    add_sides<measure_diameter>(cycles_, CycleCategory::detection);
    add_sides<measure_circle_segment>(cycles_, CycleCategory::detection);
    add_sides<measure_point>(cycles_, CycleCategory::detection);

    add<calibration_point>(calibration_cycles_, CycleCategory::calibration);
    add_sides<calibration_diameter_offset>(calibration_cycles_, CycleCategory::calibration);
    add_sides<calibration_diameter_radius>(calibration_cycles_, CycleCategory::calibration);
    add_sides<calibration_diameter_vector>(calibration_cycles_, CycleCategory::calibration);

    if (kind == 5) {
        add<tool_setter_diameter>(tool_setter_cycles_, tool_setting_category);
        add<tool_setter_diameter>(tool_setter_cycles_, tool_breakage_category);
    }
    // Kind 5 has the plain tool setter instead, and kinds 2, 3 and 7 end with no tool-setter
    // cycle. Kind 0, for example, gets two extended prototypes: setting, then breakage.
    if (!is_one_of(kind, {2, 3, 5, 7})) {
        add<tool_setter_diameter_extended>(tool_setter_cycles_, tool_setting_category);
        add<tool_setter_diameter_extended>(tool_setter_cycles_, tool_breakage_category);
    }
    return true;
}

std::vector<custom_log> extension::default_custom_logs() const
{
    // The namespace is needed: the member of the same name hides the free function inside the
    // class.
    return renishaw::default_custom_logs(controller_kind(*this));
}

}  // namespace probing::third_party::renishaw
