/*
 * Builds the list of cycle prototypes for a control version from one fixed table. Each row pairs a
 * factory with a category and tells whether V510 has the cycle; catalogue() walks the rows, skips
 * those the version lacks and calls the factory with the row's category. The two templates give
 * cycles with and without an inside or outside variant the same function type, so that one table
 * can hold both. The order of the rows is the order of the result.
 */
#include "probing/cnc_definition/millplus/catalogue.h"

#include "probing/cnc_definition/millplus/measure_3_surface_points.h"
#include "probing/cnc_definition/millplus/measure_angle.h"
#include "probing/cnc_definition/millplus/measure_center_4_holes.h"
#include "probing/cnc_definition/millplus/measure_corner.h"
#include "probing/cnc_definition/millplus/measure_diameter.h"
#include "probing/cnc_definition/millplus/measure_point.h"
#include "probing/cnc_definition/millplus/measure_rectangle.h"
#include "probing/cnc_definition/millplus/measure_two_holes.h"

namespace probing::millplus_detail {

namespace {

using cycles = cnc_definition::millplus::cycles;

// One cycle in one category. A cycle offered in several categories has a row for each, as
// measure_point has for datum and for inspection.
struct catalogue_row {
    std::shared_ptr<probe_cycle> (*make)(const CycleCategory& category);
    // A function rather than a category object, so the category is made when catalogue() runs and
    // not while the table is initialised.
    CycleCategory (*category)();
    bool in_v510;
};

// For cycles whose constructor takes the category alone.
template <class Cycle>
std::shared_ptr<probe_cycle> make(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category);
}

// The variant is a template argument because a plain function pointer could not carry it; true
// makes the outside form.
template <class Cycle, bool outside>
std::shared_ptr<probe_cycle> make_variant(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category, outside);
}

// In catalogue order; V510 lacks the two- and four-hole cycles.
const catalogue_row rows[] = {
    {make<cycles::measure_angle>, CycleCategory::alignment, true},
    {make<cycles::measure_3_surface_points>, CycleCategory::alignment, true},
    {make<cycles::measure_two_holes>, CycleCategory::alignment, false},
    {make<cycles::measure_point>, CycleCategory::datum, true},
    {make_variant<cycles::measure_corner, true>, CycleCategory::datum, true},
    {make_variant<cycles::measure_corner, false>, CycleCategory::datum, true},
    {make_variant<cycles::measure_rectangle, true>, CycleCategory::datum, true},
    {make_variant<cycles::measure_rectangle, false>, CycleCategory::datum, true},
    {make_variant<cycles::measure_diameter, true>, CycleCategory::datum, true},
    {make_variant<cycles::measure_diameter, false>, CycleCategory::datum, true},
    {make<cycles::measure_center_4_holes>, CycleCategory::datum, false},
    {make<cycles::measure_angle>, CycleCategory::inspection, true},
    {make<cycles::measure_point>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_corner, true>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_corner, false>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_rectangle, true>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_rectangle, false>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_diameter, true>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_diameter, false>, CycleCategory::inspection, true},
    {make<cycles::measure_two_holes>, CycleCategory::inspection, false},
    {make<cycles::measure_center_4_holes>, CycleCategory::inspection, false},
};

}  // namespace

// Only 510 is treated apart. It gets 17 of the 21 rows, and any other number, even the -1 that
// version_number returns for an unknown name, gets the full list. Each call makes new objects, so
// a change to one list does not reach another.
std::vector<std::shared_ptr<probe_cycle>> catalogue(int version)
{
    std::vector<std::shared_ptr<probe_cycle>> list;
    for (const catalogue_row& row : rows)
        if (row.in_v510 || version != 510)
            list.push_back(row.make(row.category()));
    return list;
}

}  // namespace probing::millplus_detail
