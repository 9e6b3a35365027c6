/*
 * Builds the string key and number that identify a cycle, stamps them on a cycle together with its
 * texts and pictures, and creates the prototypes for one category. apply_identity joins feature
 * and category into the key and looks its number up in the key table. catalogue_half runs down a
 * second table, of maker functions, and constructs one cycle for each row. The order of the first
 * table fixes the numbers, and the order of the second fixes the order of the prototypes.
 */
#include "probing/cnc_definition/kinetic_control/catalogue.h"

#include "app/translator.h"
#include "probing/cnc_definition/kinetic_control/measure_circle_segment.h"
#include "probing/cnc_definition/kinetic_control/measure_corner.h"
#include "probing/cnc_definition/kinetic_control/measure_diameter.h"
#include "probing/cnc_definition/kinetic_control/measure_point.h"
#include "probing/cnc_definition/kinetic_control/measure_rectangle.h"
#include "probing/cnc_definition/kinetic_control/measure_width.h"
#include "probing/cycle_category.h"

#include <map>

namespace probing::cnc_definition::kinetic_control {

namespace {

// The position in this table is the cycle's number: the first key gets 25001 and the last of the
// forty gets 25040. Inserting, removing or moving a key renumbers those after it, so a new key
// belongs at the end. A key must also match what cycle_type_key builds, letter for letter, or the
// lookup gives -1.
const wchar_t* const keys[] = {
    L"kinetic_control_angle_alignment",
    L"kinetic_control_angle_PK_alignment",
    L"kinetic_control_4th_axis_x_alignment",
    L"kinetic_control_4th_axis_y_alignment",
    L"kinetic_control_two_points_alignment",
    L"kinetic_control_width_inside_datum",
    L"kinetic_control_width_outside_datum",
    L"kinetic_control_angled_width_inside_datum",
    L"kinetic_control_angled_width_outside_datum",
    L"kinetic_control_rectangle_inside_datum",
    L"kinetic_control_rectangle_outside_datum",
    L"kinetic_control_diameter_inside_datum",
    L"kinetic_control_diameter_outside_datum",
    L"kinetic_control_circle_segment_inside_datum",
    L"kinetic_control_circle_segment_outside_datum",
    L"kinetic_control_corner_inside_datum",
    L"kinetic_control_corner_outside_datum",
    L"kinetic_control_point_datum",
    L"kinetic_control_point_at_angle_datum",
    L"kinetic_control_pcd_inside_datum",
    L"kinetic_control_pcd_outside_datum",
    L"kinetic_control_angle_inspection",
    L"kinetic_control_angle_PK_inspection",
    L"kinetic_control_4th_axis_x_inspection",
    L"kinetic_control_4th_axis_y_inspection",
    L"kinetic_control_width_inside_inspection",
    L"kinetic_control_width_outside_inspection",
    L"kinetic_control_rectangle_inside_inspection",
    L"kinetic_control_rectangle_outside_inspection",
    L"kinetic_control_diameter_inside_inspection",
    L"kinetic_control_diameter_outside_inspection",
    L"kinetic_control_circle_segment_inside_inspection",
    L"kinetic_control_circle_segment_outside_inspection",
    L"kinetic_control_corner_inside_inspection",
    L"kinetic_control_corner_outside_inspection",
    L"kinetic_control_point_inspection",
    L"kinetic_control_point_at_angle_inspection",
    L"kinetic_control_two_points_inspection",
    L"kinetic_control_pcd_inside_inspection",
    L"kinetic_control_pcd_outside_inspection",
};

using prototype_maker = std::shared_ptr<probe_cycle> (*)(const CycleCategory&);

// The side is a template argument and not a function argument, so that each instance has the plain
// prototype_maker signature and fits into the same table as the makers of cycles without sides.
template <class Cycle, bool outside>
std::shared_ptr<probe_cycle> make_sided(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category, outside);
}

// For cycles whose constructor takes the category alone, such as the point.
template <class Cycle>
std::shared_ptr<probe_cycle> make_single(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category);
}

// One half of the catalogue in order: width, rectangle, four-point and three-point
// diameter, corner, each inside then outside, and the point.
const prototype_maker catalogue_rows[] = {
    make_sided<KineticControl::cycles::measure_width, false>,
    make_sided<KineticControl::cycles::measure_width, true>,
    make_sided<KineticControl::cycles::measure_rectangle, false>,
    make_sided<KineticControl::cycles::measure_rectangle, true>,
    make_sided<KineticControl::cycles::measure_diameter, false>,
    make_sided<KineticControl::cycles::measure_diameter, true>,
    make_sided<KineticControl::cycles::measure_circle_segment, false>,
    make_sided<KineticControl::cycles::measure_circle_segment, true>,
    make_sided<KineticControl::cycles::measure_corner, false>,
    make_sided<KineticControl::cycles::measure_corner, true>,
    make_single<KineticControl::cycles::measure_point>,
};

}  // namespace

// With the feature "width_inside" and a category whose key is "datum" this gives
// "kinetic_control_width_inside_datum", which is the sixth key of the table and so has the number
// 25006.
std::wstring cycle_type_key(const std::wstring& feature, const CycleCategory& category)
{
    return L"kinetic_control_" + feature + L"_" + category.key;
}

int cycle_type_id(const std::wstring& key)
{
    // The map is built on the first call and kept for later ones. The number advances with each
    // row even if emplace refuses a repeated key, so a duplicate would keep its first number and
    // leave a gap.
    static const std::map<std::wstring, int> ids = [] {
        std::map<std::wstring, int> table;
        int id = 25001;
        for (const wchar_t* each : keys)
            table.emplace(each, id++);
        return table;
    }();
    const auto found = ids.find(key);
    return found == ids.end() ? -1 : found->second;
}

std::wstring translated_text(const std::wstring& text)
{
    return translate(text);
}

// The key has to be set before the number, because the number is looked up from cycle.id. A
// feature and category that form no key of the table still give a complete cycle, but with the
// number -1. The full name is made from the display text and the category, so the same feature can
// be named differently in each half.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values)
{
    cycle.category = category;
    cycle.id = cycle_type_key(values.feature, category);
    cycle.number = cycle_type_id(cycle.id);
    cycle.display_name_ = values.display_text;
    cycle.picture_id_ = values.icon_id;
    cycle.full_name_ = category_cycle_name(values.display_text, category);
    cycle.help_image = values.image_key;
    cycle.help_text = values.description_key;
}

// Each call constructs new objects, so two halves, or two calls for the same category, share no
// cycle. The result has one entry per row, in row order.
std::vector<std::shared_ptr<probe_cycle>> catalogue_half(const CycleCategory& category)
{
    std::vector<std::shared_ptr<probe_cycle>> half;
    for (const prototype_maker make : catalogue_rows)
        half.push_back(make(category));
    return half;
}

}  // namespace probing::cnc_definition::kinetic_control
