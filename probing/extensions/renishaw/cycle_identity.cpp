/*
 * Gives each Renishaw cycle its identity: a key built from stem and category, the number stored
 * for that key, and the names shown for it. The number comes from a key's place in one fixed list,
 * held in a table that is filled on first use. set_cycle_identity ties this together and writes
 * the result onto the cycle, each step feeding the next: category, then key, then number.
 */
#include "probing/extensions/renishaw/cycle_identity.h"

#include "app/translator.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"

#include <map>

namespace probing::third_party::renishaw {

namespace {

// Both tool categories differ only in key and text. The key is the part that counts later, as it
// ends the cycle key and decides is_category.
CycleCategory tool_category(const wchar_t* key, const wchar_t* text)
{
    CycleCategory category;
    category.key = key;
    category.text = text;
    category.picture = 2029;
    category.orientation = 2;
    return category;
}

const std::map<std::wstring, int>& cycle_numbers()
{
    // The lambda runs once, when the table is first asked for; later calls return the same map by
    // reference.
    static const std::map<std::wstring, int> numbers = [] {
        // The order is the numbering: the first key gets 20001, the second 20002, and the last,
        // the 70th, 20070. A key put in or taken out anywhere but at the end shifts the number of
        // each key after it, so new ones belong at the end.
        const wchar_t* const keys[] = {
            L"renishaw_angle_alignment",
            L"renishaw_angle_PK_alignment",
            L"renishaw_4th_axis_x_alignment",
            L"renishaw_4th_axis_y_alignment",
            L"renishaw_two_points_alignment",
            L"renishaw_width_inside_datum",
            L"renishaw_width_outside_datum",
            L"renishaw_angled_width_inside_datum",
            L"renishaw_angled_width_outside_datum",
            L"renishaw_rectangle_inside_datum",
            L"renishaw_rectangle_outside_datum",
            L"renishaw_rectangle_5_point_inside_datum",
            L"renishaw_rectangle_5_point_outside_datum",
            L"renishaw_diameter_inside_datum",
            L"renishaw_diameter_outside_datum",
            L"renishaw_circle_segment_inside_datum",
            L"renishaw_circle_segment_outside_datum",
            L"renishaw_corner_inside_datum",
            L"renishaw_corner_outside_datum",
            L"renishaw_point_datum",
            L"renishaw_point_at_angle_datum",
            L"renishaw_pcd_inside_datum",
            L"renishaw_pcd_outside_datum",
            L"renishaw_angle_inspection",
            L"renishaw_angle_PK_inspection",
            L"renishaw_4th_axis_x_inspection",
            L"renishaw_4th_axis_y_inspection",
            L"renishaw_width_inside_inspection",
            L"renishaw_width_outside_inspection",
            L"renishaw_rectangle_inside_inspection",
            L"renishaw_rectangle_outside_inspection",
            L"renishaw_rectangle_5_point_inside_inspection",
            L"renishaw_rectangle_5_point_outside_inspection",
            L"renishaw_diameter_inside_inspection",
            L"renishaw_diameter_outside_inspection",
            L"renishaw_circle_segment_inside_inspection",
            L"renishaw_circle_segment_outside_inspection",
            L"renishaw_corner_inside_inspection",
            L"renishaw_corner_outside_inspection",
            L"renishaw_point_inspection",
            L"renishaw_point_at_angle_inspection",
            L"renishaw_two_points_inspection",
            L"renishaw_pcd_inside_inspection",
            L"renishaw_pcd_outside_inspection",
            L"renishaw_contour_detection",
            L"renishaw_width_inside_detection",
            L"renishaw_width_outside_detection",
            L"renishaw_angled_width_inside_detection",
            L"renishaw_angled_width_outside_detection",
            L"renishaw_circle_segment_inside_detection",
            L"renishaw_circle_segment_outside_detection",
            L"renishaw_point_detection",
            L"renishaw_point_at_angle_detection",
            L"renishaw_diameter_inside_detection",
            L"renishaw_diameter_outside_detection",
            L"renishaw_diameter_offset_outside_calibration",
            L"renishaw_diameter_offset_inside_calibration",
            L"renishaw_diameter_radius_outside_calibration",
            L"renishaw_diameter_radius_inside_calibration",
            L"renishaw_diameter_vector_outside_calibration",
            L"renishaw_diameter_vector_inside_calibration",
            L"renishaw_surface_point_datum",
            L"renishaw_surface_point_inspection",
            L"renishaw_angled_surface_point_inspection",
            L"renishaw_angled_surface_point_datum",
            L"renishaw_angled_surface_point_alignment",
            L"renishaw_tool_setting",
            L"renishaw_tool_breakage",
            L"renishaw_tool_extended_setting",
            L"renishaw_tool_extended_breakage",
        };
        std::map<std::wstring, int> table;
        int number = 20001;
        // The counter moves on for each entry, even if emplace refuses a key already present; a
        // repeated key would keep its first number and leave a gap.
        for (const wchar_t* key : keys)
            table.emplace(key, number++);
        return table;
    }();
    return numbers;
}

}  // namespace

std::wstring cycle_type_key(const std::wstring& stem, const CycleCategory& category)
{
    // Stem "tool" with the setting category gives "renishaw_tool_setting", number 20067. A stem
    // with a side already carries it, as in "width_inside".
    return L"renishaw_" + stem + L"_" + category.key;
}

int cycle_type_id(const std::wstring& key)
{
    // The match is exact, so the capitals in a key such as "renishaw_angle_PK_alignment" matter.
    const auto found = cycle_numbers().find(key);
    return found == cycle_numbers().end() ? -1 : found->second;
}

CycleCategory tool_setting_category()
{
    return tool_category(L"setting", L"Tool Setting");
}

CycleCategory tool_breakage_category()
{
    return tool_category(L"breakage", L"Tool Breakage");
}

std::wstring display_name_with_program(const std::wstring& name, const std::wstring& program_text)
{
    // Only the name is translated; the program text is added as it is, so program 9843 ends the
    // name with " (O9843)".
    return translate(name) + L" (" + program_text + L")";
}

std::wstring display_name_with_program(const std::wstring& name, int program)
{
    return display_name_with_program(name, program_text(program));
}

std::wstring program_text(int program)
{
    // No padding is applied: 9843 gives "O9843" and 12 gives "O12".
    return utility::format(L"O%d", program);
}

std::wstring category_prefixed_name(const std::wstring& name, const CycleCategory& category)
{
    return category_cycle_name(name, category);
}

// Expects a stem that forms a listed key with the category. Any other stem raises no error here;
// the cycle just ends up with number -1.
void set_cycle_identity(probe_cycle& cycle, const CycleCategory& category, const cycle_identity& identity)
{
    cycle.category = category;
    // The key must be set before the number, which is looked up from it on the next line.
    cycle.id = cycle_type_key(identity.stem, category);
    cycle.number = cycle_type_id(cycle.id);
    cycle.display_name_ = identity.title;
    cycle.full_name_ =
        category_prefixed_name(identity.full_name_text.empty() ? identity.title : identity.full_name_text, category);
    cycle.picture_id_ = identity.picture;
    cycle.help_image = identity.image;
    cycle.help_text = identity.description;
    // The enumerator's value is used as the index, so the key table and the enum have to keep the
    // same order.
    cycle.strategy_ = measure_type_keys()[static_cast<std::size_t>(identity.strategy)];
}

std::wstring side_suffix(bool outside)
{
    // The leading underscore lets the suffix be appended straight to a stem: "width" becomes
    // "width_inside".
    return outside ? L"_outside" : L"_inside";
}

bool is_category(const probe_cycle& cycle, const CycleCategory& category)
{
    // Only the keys are compared; two categories with different texts or pictures but the same key
    // count as equal.
    return cycle.category.key == category.key;
}

}  // namespace probing::third_party::renishaw
