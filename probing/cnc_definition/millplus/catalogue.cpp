#include "probing/cnc_definition/millplus/catalogue.h"

#include "probing/cnc_definition/millplus/measure_angle.h"
#include "probing/cnc_definition/millplus/measure_diameter.h"
#include "probing/cnc_definition/millplus/measure_point.h"

namespace probing::millplus_detail {

namespace {

using cycles = cnc_definition::millplus::cycles;

struct catalogue_row {
    std::shared_ptr<probe_cycle> (*make)(const CycleCategory& category);
    CycleCategory (*category)();
    bool in_v510;
};

template <class Cycle>
std::shared_ptr<probe_cycle> make(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category);
}

template <class Cycle, bool outside>
std::shared_ptr<probe_cycle> make_variant(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category, outside);
}

// In catalogue order.
const catalogue_row rows[] = {
    {make<cycles::measure_angle>, CycleCategory::alignment, true},
    {make<cycles::measure_point>, CycleCategory::datum, true},
    {make_variant<cycles::measure_diameter, true>, CycleCategory::datum, true},
    {make_variant<cycles::measure_diameter, false>, CycleCategory::datum, true},
    {make<cycles::measure_angle>, CycleCategory::inspection, true},
    {make<cycles::measure_point>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_diameter, true>, CycleCategory::inspection, true},
    {make_variant<cycles::measure_diameter, false>, CycleCategory::inspection, true},
};

}  // namespace

std::vector<std::shared_ptr<probe_cycle>> catalogue(int version)
{
    std::vector<std::shared_ptr<probe_cycle>> list;
    for (const catalogue_row& row : rows)
        if (row.in_v510 || version != 510)
            list.push_back(row.make(row.category()));
    return list;
}

}  // namespace probing::millplus_detail
