/*
 * Builds the three lists of prototype cycles that a Siemens controller offers, from tables fixed
 * at compile time. A table row pairs a function that makes a cycle with a function that gives its
 * category; prototypes walks the rows in order, so the order of a table is the order of the list.
 * fill_catalogue assigns whole lists, so a second call replaces the earlier prototypes with new
 * objects instead of adding to them.
 */
#include "probing/cnc_definition/siemens/catalogue.h"

#include "probing/cnc_definition/siemens/cycles/calibrate_length.h"
#include "probing/cnc_definition/siemens/cycles/calibrate_on_ball.h"
#include "probing/cnc_definition/siemens/cycles/calibrate_radius_in_ring.h"
#include "probing/cnc_definition/siemens/cycles/calibrate_radius_on_edge.h"
#include "probing/cnc_definition/siemens/cycles/measure_angle.h"
#include "probing/cnc_definition/siemens/cycles/measure_circle.h"
#include "probing/cnc_definition/siemens/cycles/measure_circle_segment.h"
#include "probing/cnc_definition/siemens/cycles/measure_contour.h"
#include "probing/cnc_definition/siemens/cycles/measure_corner.h"
#include "probing/cnc_definition/siemens/cycles/measure_corner_4_points.h"
#include "probing/cnc_definition/siemens/cycles/measure_plane.h"
#include "probing/cnc_definition/siemens/cycles/measure_point.h"
#include "probing/cnc_definition/siemens/cycles/measure_rectangle.h"
#include "probing/cnc_definition/siemens/cycles/measure_ridge.h"

#include <type_traits>

namespace probing::siemens_detail {

namespace {

using cycles = cnc_definition::siemens::cycles;
// Holds function pointers and no objects, so the tables cost nothing until fill_catalogue runs.
struct catalogue_row {
    std::shared_ptr<probe_cycle> (*make)(const CycleCategory& category, bool outside);
    // A function instead of a category value: the category is made while a list is being filled,
    // not during static initialization, where its order against other translation units would be
    // open.
    CycleCategory (*category)();
    // Two entries: inside first, then outside.
    bool in_out = false;
};

// Gives all cycle classes one signature so that their makers fit in one table. A class that cannot
// be built from a category and a bool has `outside` dropped, so marking its row in_out would list
// two equal prototypes. The choice has to be `if constexpr`, since the two-argument make_shared
// would not compile for such a class.
template <class Cycle>
std::shared_ptr<probe_cycle> make(const CycleCategory& category, bool outside)
{
    if constexpr (std::is_constructible_v<Cycle, const CycleCategory&, bool>)
        return std::make_shared<Cycle>(category, outside);
    else
        return std::make_shared<Cycle>(category);
}

// The point cycle is also in cycle_rows under inspection; the two lists get separate objects.
const catalogue_row surface_rows[] = {
    {make<cycles::measure_point>, CycleCategory::inspection},
};

// One cycle class may stand under several categories, with a separate prototype for each row. The
// 23 rows give 38 prototypes, because 15 of them are in_out and count twice.
const catalogue_row cycle_rows[] = {
    {make<cycles::measure_angle>, CycleCategory::alignment},
    {make<cycles::measure_plane>, CycleCategory::alignment},
    {make<cycles::measure_ridge>, CycleCategory::datum, true},
    {make<cycles::measure_rectangle>, CycleCategory::datum, true},
    {make<cycles::measure_circle>, CycleCategory::datum, true},
    {make<cycles::measure_circle_segment>, CycleCategory::datum, true},
    {make<cycles::measure_corner>, CycleCategory::datum, true},
    {make<cycles::measure_corner_4_points>, CycleCategory::datum, true},
    {make<cycles::measure_point>, CycleCategory::datum},
    {make<cycles::measure_angle>, CycleCategory::inspection},
    {make<cycles::measure_plane>, CycleCategory::inspection},
    {make<cycles::measure_ridge>, CycleCategory::inspection, true},
    {make<cycles::measure_rectangle>, CycleCategory::inspection, true},
    {make<cycles::measure_circle>, CycleCategory::inspection, true},
    {make<cycles::measure_circle_segment>, CycleCategory::inspection, true},
    {make<cycles::measure_corner>, CycleCategory::inspection, true},
    {make<cycles::measure_corner_4_points>, CycleCategory::inspection, true},
    {make<cycles::measure_point>, CycleCategory::inspection},
    {make<cycles::measure_contour>, CycleCategory::detection},
    {make<cycles::measure_ridge>, CycleCategory::detection, true},
    {make<cycles::measure_circle>, CycleCategory::detection, true},
    {make<cycles::measure_circle_segment>, CycleCategory::detection, true},
    {make<cycles::measure_point>, CycleCategory::detection},
};

// No row is in_out, so the list has one prototype per row, each made with `outside` false.
const catalogue_row calibration_rows[] = {
    {make<cycles::calibrate_length>, CycleCategory::calibration},
    {make<cycles::calibrate_radius_in_ring>, CycleCategory::calibration},
    {make<cycles::calibrate_radius_on_edge>, CycleCategory::calibration},
    {make<cycles::calibrate_on_ball>, CycleCategory::calibration},
};

// The array is taken by reference so that its length is deduced; a row can be added to a table
// without changing a count anywhere.
template <std::size_t N>
std::vector<std::shared_ptr<probe_cycle>> prototypes(const catalogue_row (&rows)[N])
{
    std::vector<std::shared_ptr<probe_cycle>> list;
    for (const catalogue_row& row : rows) {
        // A plain row gets `outside` false as well. For an in_out row the category function runs
        // again, so the second prototype starts from its own category.
        list.push_back(row.make(row.category(), false));
        if (row.in_out)
            list.push_back(row.make(row.category(), true));
    }
    return list;
}

}  // namespace

void fill_catalogue(cnc_definition::siemens& controller)
{
    controller.surface_cycles = prototypes(surface_rows);
    // The list is named through its base class because plain `cycles` would find the nested
    // siemens::cycles, the scope of the cycle classes, which hides the inherited member.
    controller.cnc_definition::base::cycles = prototypes(cycle_rows);
    controller.calibration_cycles = prototypes(calibration_rows);
}

}  // namespace probing::siemens_detail
