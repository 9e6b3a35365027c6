/*
 * Checks how probe cycles name themselves, which fixed identity their constructors give them, and
 * how a prototype produces new instances. Display names depend on the owners: a cycle is tied to a
 * controller and an extension, and the program number in its name then follows the controller's
 * kind. Expected programs are arrays whose index runs parallel to controller_ids, so index 0
 * stands for kind -1 and index 10 for kind 9. The instance tests need no owners; they change
 * fields on a prototype and look at what create_instance carries over, resets or derives anew.
 */
#include "doubles/definition_doubles.h"
#include "renishaw_fixture.h"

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
#include "probing/extensions/renishaw/extension.h"

#include <array>
#include <functional>
#include <typeinfo>

namespace renishaw_cycle_classes_test {

using namespace probing;
using namespace probing::third_party::renishaw;
using namespace probing::third_party::renishaw::cycles;
using cycle_ptr = std::shared_ptr<probe_cycle>;

// The controller ids of the kinds -1 and 0 to 9.
const wchar_t* const controller_ids[] = {L"mitsubishi",    L"Brother", L"fanuc",   L"milltronics",
                                         L"giddingslewis", L"hurco",   L"haas",    L"mazak",
                                         L"okuma",         L"doosan",  L"matsuura"};
using program_texts = std::array<std::wstring, 11>;

// Builds the expected program texts for cycles that keep the same last two digits on each kind.
// With nn = 43 the result is O-1 at index 0, O8843 at index 1, O9843 at indexes 2 to 9 and O9543
// at index 10. The number is added, not appended as text, so nn has to stay within 0 to 99 for the
// leading digits to hold.
program_texts base_rule(int nn)
{
    program_texts texts;
    texts[0] = L"O-1";
    texts[1] = L"O" + std::to_wstring(8800 + nn);
    for (int i = 2; i <= 9; ++i)
        texts[i] = L"O" + std::to_wstring(9800 + nn);
    texts[10] = L"O" + std::to_wstring(9500 + nn);
    return texts;
}

// For cycles that do not follow base_rule: each number is written out and gets the O prefix, so -1
// becomes O-1. A list with fewer than 11 numbers still compiles, and the missing ones become O0,
// so a row must be given in full.
program_texts numbers(std::array<int, 11> programs)
{
    program_texts texts;
    for (std::size_t i = 0; i < programs.size(); ++i)
        texts[i] = L"O" + std::to_wstring(programs[i]);
    return texts;
}

// One cycle variant with its expected name on each controller. The name field serves the failure
// trace; title and programs together form the expected text.
struct display_row {
    const char* name;
    // A factory instead of a finished cycle, because the row is used once per controller and each
    // use needs a cycle that has not been given owners before.
    std::function<cycle_ptr()> make;
    const wchar_t* title;
    // Entry i belongs to controller_ids[i]; reordering one array without the other would compare
    // names against the wrong controller.
    program_texts programs;
};

// This helper and the two after it keep the table rows short. The datum and alignment categories
// are written out where they are used.
CycleCategory inspection()
{
    return CycleCategory::inspection();
}
CycleCategory detection()
{
    return CycleCategory::detection();
}
CycleCategory calibration()
{
    return CycleCategory::calibration();
}

// Adds to the shared fixture one step the name test repeats: give a cycle its owners, then ask for
// its name.
class RenishawCycleClasses : public RenishawFixture {
protected:
    // The display name of the prototype for a controller of the id.
    static std::wstring display_name_on(const std::wstring& controller_id, const cycle_ptr& prototype)
    {
        // The controller and the extension are held in local shared pointers until the name has
        // been returned, so both are alive during the lookup however the cycle refers to them.
        const auto controller = std::make_shared<probing::testing::test_controller>(controller_id);
        const auto package = std::make_shared<extension>();
        package->cnc_definition_ = controller;
        // The owners must be set before the name is read. Without them the program part falls back
        // to O-1, as the test of a prototype without extension shows.
        prototype->set_owners(controller, package);
        return prototype->display_name();
    }
};

// Runs each row against each controller id, so a change to one kind's numbering shows up in all
// cycles it touches.
TEST_F(RenishawCycleClasses, DisplayNamesShowTheProgramOfEachKind)
{
    // The category can change the program while the title stays: each detection row expects
    // base_rule(10), whatever its cycle. The extended tool setter goes further, with 9857 for
    // setting and 9858 for breakage on kind 1, but 9853 for both on kind 5, and -1 throughout for
    // inspection. Calibrations share program 01 with a K value on kinds 0, 1, 4, 6 and 9, and use
    // separate numbers on the other known kinds. The offset calibration keeps a space after the
    // number even when no K follows, so its name ends in "(O9802 )" on kind 2.
    const display_row rows[] = {
        {"angle", [] { return std::make_shared<measure_angle>(inspection()); },
         L"Angle measurement in the X/Y plane A-D", base_rule(43)},
        {"angle K", [] { return std::make_shared<measure_angle_PK>(inspection()); },
         L"Angle measurement in the X/Y plane K",
         numbers({-1, 9818, 9818, 9818, 9818, 9818, -1, 9818, 9818, 9818, 9518})},
        {"4th axis X", [] { return std::make_shared<measure_4th_axis>(inspection(), true); }, L"4th axis X measurement",
         numbers({-1, 8818, 9818, 9817, 9817, 9818, 9817, 9818, 9818, 9817, 9518})},
        {"4th axis Y", [] { return std::make_shared<measure_4th_axis>(CycleCategory::alignment(), false); },
         L"4th axis Y measurement", numbers({-1, 8818, 9818, 9818, 9818, 9818, 9818, 9818, 9818, 9818, 9518})},
        {"width", [] { return std::make_shared<measure_width>(CycleCategory::datum(), true, false); }, L"Width Outside",
         base_rule(12)},
        {"angled width", [] { return std::make_shared<measure_width>(inspection(), false, true); },
         L"Angled Width Inside", base_rule(22)},
        {"width detection", [] { return std::make_shared<measure_width>(detection(), false, false); }, L"Width Inside",
         base_rule(10)},
        {"angled width detection", [] { return std::make_shared<measure_width>(detection(), true, true); },
         L"Angled Width Outside", base_rule(10)},
        {"rectangle", [] { return std::make_shared<measure_rectangle>(inspection(), false); }, L"Rectangle Inside",
         base_rule(12)},
        {"5-point rectangle", [] { return std::make_shared<measure_5_point_rectangle>(inspection(), true); },
         L"Rectangle 5 Point Outside", base_rule(17)},
        {"diameter", [] { return std::make_shared<measure_diameter>(inspection(), true); },
         L"Diameter Outside 4-Points", base_rule(14)},
        {"diameter detection", [] { return std::make_shared<measure_diameter>(detection(), false); },
         L"Diameter Inside 4-Points", base_rule(10)},
        {"circle segment", [] { return std::make_shared<measure_circle_segment>(CycleCategory::datum(), false); },
         L"Diameter Inside 3-Points", base_rule(23)},
        {"circle segment detection", [] { return std::make_shared<measure_circle_segment>(detection(), true); },
         L"Diameter Outside 3-Points", base_rule(10)},
        {"corner inside", [] { return std::make_shared<measure_corner>(inspection(), false); }, L"Corner Inside",
         base_rule(15)},
        {"corner outside", [] { return std::make_shared<measure_corner>(inspection(), true); }, L"Corner Outside",
         base_rule(16)},
        {"point", [] { return std::make_shared<measure_point>(inspection(), false); }, L"Point One Axis",
         base_rule(11)},
        {"point at angle", [] { return std::make_shared<measure_point>(CycleCategory::datum(), true); },
         L"Point At Angle", base_rule(21)},
        {"point detection", [] { return std::make_shared<measure_point>(detection(), true); }, L"Point At Angle",
         base_rule(10)},
        {"two points", [] { return std::make_shared<measure_two_points>(inspection()); }, L"Two Points One Axis",
         base_rule(11)},
        {"pcd", [] { return std::make_shared<measure_pcd>(inspection(), false); }, L"PCD Bore", base_rule(19)},
        {"surface point", [] { return std::make_shared<measure_surface_point>(inspection()); }, L"Point One Axis",
         base_rule(11)},
        {"angled surface point", [] { return std::make_shared<measure_angled_surface_point>(inspection()); },
         L"Angled surface point", base_rule(21)},
        {"angled surface point detection", [] { return std::make_shared<measure_angled_surface_point>(detection()); },
         L"Angled surface point", base_rule(10)},
        {"contour", [] { return std::make_shared<measure_contour>(detection()); }, L"Contour", base_rule(10)},
        {"tool setter", [] { return std::make_shared<tool_setter_diameter>(tool_breakage_category()); },
         L"Automatic length and diameter", numbers({-1, 8857, 9857, 9857, 9857, 9857, 9853, 9857, 9857, 9857, 9557})},
        {"extended setting", [] { return std::make_shared<tool_setter_diameter_extended>(tool_setting_category()); },
         L"Automatic length and diameter", numbers({-1, 8857, 9857, 9857, 9857, 9857, 9853, 9857, 9857, 9857, 9557})},
        {"extended breakage", [] { return std::make_shared<tool_setter_diameter_extended>(tool_breakage_category()); },
         L"Automatic length and diameter", numbers({-1, 8858, 9858, 9858, 9858, 9858, 9853, 9858, 9858, 9858, 9558})},
        {"extended in another category", [] { return std::make_shared<tool_setter_diameter_extended>(inspection()); },
         L"Automatic length and diameter", numbers({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1})},
        {"length calibration",
         [] { return std::make_shared<calibration_point>(calibration()); },
         L"Calibrating the probe's length",
         {L"O-1", L"O8801K=1", L"O9801K=1", L"O9801", L"O9801", L"O9801K=1", L"O9801", L"O9801K=1", L"O9801", L"O9801",
          L"O9501K=1"}},
        {"offset calibration",
         [] { return std::make_shared<calibration_diameter_offset>(calibration(), true); },
         L"Calibrating the stylus X and Y offsets outside",
         {L"O-1 ", L"O8801 K=2", L"O9801 K=2", L"O9802 ", L"O9802 ", L"O9801 K=2", L"O9802 ", L"O9801 K=2", L"O9802 ",
          L"O9802 ", L"O9501 K=2"}},
        {"radius calibration",
         [] { return std::make_shared<calibration_diameter_radius>(calibration(), false); },
         L"Calibrating the stylus ball radius inside",
         {L"O-1", L"O8801K=3", L"O9801K=3", L"O9803", L"O9803", L"O9801K=3", L"O9803", L"O9801K=3", L"O9803", L"O9803",
          L"O9501K=3"}},
        {"vector calibration",
         [] { return std::make_shared<calibration_diameter_vector>(calibration(), true); },
         L"Calibrating the vector stylus ball radius outside",
         {L"O-1", L"O8801K=4", L"O9801K=4", L"O9804", L"O9804", L"O9801K=4", L"O9804", L"O9801K=4", L"O9804", L"O9804",
          L"O9501K=4"}},
    };
    for (const display_row& row : rows)
        for (std::size_t i = 0; i < std::size(controller_ids); ++i) {
            // The index is cast to int before 1 is subtracted, since 0 - 1 in the unsigned type
            // would wrap to a huge value. Index 0 is thus reported as kind -1 and index 6 as kind
            // 5.
            SCOPED_TRACE(std::string(row.name) + " on kind " + std::to_string(static_cast<int>(i) - 1));
            // The expected text is the title, a space and the program in brackets. For the angle
            // row on kind 0 that is "Angle measurement in the X/Y plane A-D (O8843)". Calling make
            // here gives each controller its own cycle.
            EXPECT_EQ(display_name_on(controller_ids[i], row.make()),
                      std::wstring(row.title) + L" (" + row.programs[i] + L")");
        }
}

// A cycle that was never given owners must still return a name. It shows the same O-1 as a
// controller of kind -1, and the calibration adds no K value to it.
TEST_F(RenishawCycleClasses, APrototypeWithoutExtensionShowsNoProgram)
{
    EXPECT_EQ(measure_contour(detection()).display_name(), L"Contour (O-1)");
    EXPECT_EQ(calibration_point(calibration()).display_name(), L"Calibrating the probe's length (O-1)");
}

// Covers what a constructor sets without any owner. The program numbers in these descriptions are
// therefore fixed text, unlike those in the display names, which change with the controller.
TEST_F(RenishawCycleClasses, ConstructorsSetTheIdentityOfTheirClass)
{
    // Finished cycles are enough here, because the checks read them without changing them.
    // Variants of one class may differ in picture, image and text, as with the two sides of the
    // width cycle, or share some: both PCD variants use picture 1983 with different images. Rows
    // with an empty image and description expect the constructor to leave both empty.
    const struct {
        cycle_ptr cycle;
        int picture;
        const wchar_t* image;
        const wchar_t* description;
        // Separates the groups in the table: 0 for the measuring cycles, 3 for the two tool
        // setters and 2 for the calibrations.
        int app_type;
    } rows[] = {
        {std::make_shared<measure_angle>(inspection()), 2011, L"IDB_TCH_O9843_display_image",
         L"Cycle Angle Measurement in the XY Plane (O9843)", 0},
        {std::make_shared<measure_angle_PK>(inspection()), 2011, L"IDB_TCH_O9843_display_image",
         L"Cycle Angle Measurement in the XY Plane (O9818)", 0},
        {std::make_shared<measure_4th_axis>(inspection(), true), 2009, L"IDB_TCH_O9817_display_image",
         L"Cycle 4th Axis X Measurement (O9817)", 0},
        {std::make_shared<measure_4th_axis>(inspection(), false), 2010, L"IDB_TCH_O9818_display_image",
         L"Cycle 4th Axis Y Measurement (O9818)", 0},
        {std::make_shared<measure_width>(inspection(), false, false), 2024, L"IDB_TCH_O9812_inside_display_image",
         L"Cycle Width Inside (O9812)", 0},
        {std::make_shared<measure_width>(inspection(), true, false), 2025, L"IDB_TCH_O9812_outside_display_image",
         L"Cycle Width Outside (O9812)", 0},
        {std::make_shared<measure_width>(inspection(), false, true), 2032, L"IDB_TCH_O9822_inside_display_image",
         L"Cycle Angled Width Inside (O9822)", 0},
        {std::make_shared<measure_width>(inspection(), true, true), 2034, L"IDB_TCH_O9822_outside_display_image",
         L"Cycle Angled Width Outside (O9822)", 0},
        {std::make_shared<measure_rectangle>(inspection(), false), 2013, L"IDB_TCH_O9812_inside_display_image",
         L"Cycle Rectangle Inside (O9812)", 0},
        {std::make_shared<measure_rectangle>(inspection(), true), 2014, L"IDB_TCH_O9812_outside_display_image",
         L"Cycle Rectangle Outside (O9812)", 0},
        {std::make_shared<measure_5_point_rectangle>(inspection(), false), 2013, L"", L"", 0},
        {std::make_shared<measure_5_point_rectangle>(inspection(), true), 2014, L"", L"", 0},
        {std::make_shared<measure_diameter>(inspection(), false), 2003, L"IDB_TCH_O9814_inside_display_image",
         L"Cycle Diameter Inside 4-Points (O9814)", 0},
        {std::make_shared<measure_diameter>(inspection(), true), 2005, L"IDB_TCH_O9814_outside_display_image",
         L"Cycle Diameter Outside 4-Points (O9814)", 0},
        {std::make_shared<measure_circle_segment>(inspection(), false), 2002, L"IDB_TCH_O9823_inside_display_image",
         L"Cycle Diameter Inside 3-Points (O9823)", 0},
        {std::make_shared<measure_circle_segment>(inspection(), true), 2004, L"IDB_TCH_O9823_outside_display_image",
         L"Cycle Diameter Outside 3-Points (O9823)", 0},
        {std::make_shared<measure_corner>(inspection(), false), 1999, L"IDB_TCH_O9815_inside_display_image",
         L"Cycle Corner Inside (O9815)", 0},
        {std::make_shared<measure_corner>(inspection(), true), 2001, L"IDB_TCH_O9816_outside_display_image",
         L"Cycle Corner Outside (O9816)", 0},
        {std::make_shared<measure_point>(inspection(), false), 1972, L"IDB_TCH_O9811_1_point_display_image",
         L"Cycle Point One Axis (O9811)", 0},
        {std::make_shared<measure_point>(inspection(), true), 2031, L"IDB_TCH_O9821_display_image",
         L"Cycle Point At Angle (O9821)", 0},
        {std::make_shared<measure_two_points>(inspection()), 1994, L"IDB_TCH_O9811_2_points_display_image",
         L"Cycle Two Points One Axis (O9811)", 0},
        {std::make_shared<measure_pcd>(inspection(), false), 1983, L"IDB_TCH_O9819_bore_display_image",
         L"Cycle PCD Bore (O9819)", 0},
        {std::make_shared<measure_pcd>(inspection(), true), 1983, L"IDB_TCH_O9819_boss_display_image",
         L"Cycle PCD Boss (O9819)", 0},
        {std::make_shared<measure_surface_point>(inspection()), 1972, L"IDB_TCH_O9811_1_point_display_image",
         L"Cycle Point One Axis (O9811)", 0},
        {std::make_shared<measure_angled_surface_point>(inspection()), 2031, L"", L"", 0},
        {std::make_shared<measure_contour>(detection()), 1972, L"IDB_TCH_contour_display_image",
         L"Cycle Contour (O9810)", 0},
        {std::make_shared<tool_setter_diameter>(tool_setting_category()), 2005, L"", L"", 3},
        {std::make_shared<tool_setter_diameter_extended>(tool_breakage_category()), 2005, L"", L"", 3},
        {std::make_shared<calibration_point>(calibration()), 1972, L"IDB_TCH_O9801_display_image",
         L"Calibration (O9801)", 2},
        {std::make_shared<calibration_diameter_offset>(calibration(), false), 2003,
         L"IDB_TCH_O9814_inside_display_image", L"Calibration (O9802)", 2},
        {std::make_shared<calibration_diameter_radius>(calibration(), true), 2005,
         L"IDB_TCH_O9814_outside_display_image", L"Calibration (O9803)", 2},
        {std::make_shared<calibration_diameter_vector>(calibration(), false), 2003,
         L"IDB_TCH_O9814_inside_display_image", L"Calibration (O9804)", 2},
    };
    for (const auto& row : rows) {
        // The cycle id names the failing row, since several rows share the same picture or image
        // and could not be told apart by those values.
        SCOPED_TRACE(row.cycle->id);
        EXPECT_EQ(row.cycle->picture_id(), row.picture);
        EXPECT_EQ(row.cycle->help_image, row.image);
        EXPECT_EQ(row.cycle->help_text, row.description);
        EXPECT_EQ(row.cycle->app_type, row.app_type);
        // Construction alone must not fill the parameter or result lists.
        EXPECT_TRUE(row.cycle->parameters.empty());
        EXPECT_TRUE(row.cycle->measurement_results.empty());
    }
}

// A prototype is asked for a new cycle through the base pointer, and the result must be a separate
// object of the same class and variant. It is no plain copy, though: the category is carried over
// with its changes, while the plane is reset.
TEST_F(RenishawCycleClasses, NewInstancesTakeTheVariantOfTheirPrototype)
{
    // Classes with a side or angle flag appear with both of its values, so a create_instance that
    // ignored the flag and built a fixed variant would fail on one of the two.
    const cycle_ptr prototypes[] = {
        std::make_shared<measure_angle>(CycleCategory::alignment()),
        std::make_shared<measure_angle_PK>(inspection()),
        std::make_shared<measure_4th_axis>(CycleCategory::alignment(), true),
        std::make_shared<measure_4th_axis>(inspection(), false),
        std::make_shared<measure_width>(CycleCategory::datum(), false, false),
        std::make_shared<measure_width>(CycleCategory::datum(), true, false),
        std::make_shared<measure_width>(detection(), false, true),
        std::make_shared<measure_width>(detection(), true, true),
        std::make_shared<measure_rectangle>(inspection(), false),
        std::make_shared<measure_rectangle>(inspection(), true),
        std::make_shared<measure_5_point_rectangle>(CycleCategory::datum(), false),
        std::make_shared<measure_5_point_rectangle>(CycleCategory::datum(), true),
        std::make_shared<measure_diameter>(detection(), false),
        std::make_shared<measure_diameter>(detection(), true),
        std::make_shared<measure_circle_segment>(inspection(), false),
        std::make_shared<measure_circle_segment>(inspection(), true),
        std::make_shared<measure_corner>(CycleCategory::datum(), false),
        std::make_shared<measure_corner>(CycleCategory::datum(), true),
        std::make_shared<measure_point>(detection(), false),
        std::make_shared<measure_point>(detection(), true),
        std::make_shared<measure_two_points>(inspection()),
        std::make_shared<measure_pcd>(inspection(), false),
        std::make_shared<measure_pcd>(inspection(), true),
        std::make_shared<measure_surface_point>(inspection()),
        std::make_shared<measure_angled_surface_point>(inspection()),
        std::make_shared<measure_contour>(detection()),
        std::make_shared<tool_setter_diameter>(tool_setting_category()),
        std::make_shared<tool_setter_diameter_extended>(tool_breakage_category()),
        std::make_shared<calibration_point>(calibration()),
        std::make_shared<calibration_diameter_offset>(calibration(), false),
        std::make_shared<calibration_diameter_offset>(calibration(), true),
        std::make_shared<calibration_diameter_radius>(calibration(), false),
        std::make_shared<calibration_diameter_radius>(calibration(), true),
        std::make_shared<calibration_diameter_vector>(calibration(), false),
        std::make_shared<calibration_diameter_vector>(calibration(), true),
    };
    for (const cycle_ptr& prototype : prototypes) {
        SCOPED_TRACE(prototype->id);
        // A value other than 0 is planted here so that the check at the end of the loop can tell a
        // reset plane from a copied one.
        prototype->plane_id_ = 7;
        prototype->category.picture = 4711;  // the category record is copied as it stands
        const cycle_ptr instance = prototype->create_instance();
        // Has to stop the test on null, because the lines below dereference the instance.
        ASSERT_NE(instance, nullptr);
        EXPECT_NE(instance, prototype);
        // typeid looks at the objects through these references and so yields their dynamic types.
        // Applied to the shared pointers it would compare cycle_ptr with itself and pass even if
        // an instance of another class came back.
        const auto& made = *instance;
        const auto& original = *prototype;
        EXPECT_EQ(typeid(made), typeid(original));
        EXPECT_EQ(instance->id, prototype->id);
        EXPECT_EQ(instance->number, prototype->number);
        EXPECT_EQ(instance->strategy(), prototype->strategy());
        // Compares the stored name field, not the result of display_name(), so the program number
        // plays no part in this check.
        EXPECT_EQ(instance->display_name_, prototype->display_name_);
        EXPECT_EQ(instance->full_name(), prototype->full_name());
        EXPECT_EQ(instance->category.key, prototype->category.key);
        EXPECT_EQ(instance->category.picture, 4711);
        // The 7 set on the prototype must not reach the new instance.
        EXPECT_EQ(instance->plane_id(), 0);
    }
}

// Shows which field decides the variant when a prototype was changed after construction. The flags
// passed to the constructor give way to the number or the strategy the prototype holds at the time
// of the call.
TEST_F(RenishawCycleClasses, TheVariantRulesOfNewInstances)
{
    // The 4th-axis cycle reads its variant from the number.
    auto y_axis = std::make_shared<measure_4th_axis>(inspection(), false);
    // Pins the number the Y variant gets from its constructor, the value that the next call turns
    // back into a Y cycle.
    EXPECT_EQ(y_axis->number, 20027);
    EXPECT_EQ(y_axis->create_instance()->id, L"renishaw_4th_axis_y_inspection");
    // Just the number changes; the object was built as Y and still yields an X cycle.
    y_axis->number = 20026;
    EXPECT_EQ(y_axis->create_instance()->id, L"renishaw_4th_axis_x_inspection");
    // A number that belongs to neither variant also yields X, so X is the fallback and Y needs its
    // own number.
    y_axis->number = 20003;
    EXPECT_EQ(y_axis->create_instance()->id, L"renishaw_4th_axis_x_inspection");

    // The width and side variants read theirs from the strategy.
    const struct {
        // Each prototype is built with flags that its strategy then overrules, except in the last
        // row. The first one starts as an angled inside width, and ridge_od turns it into a plain
        // outside width, so both the side and the angle come from the strategy.
        cycle_ptr prototype;
        // For the width cycle, undefined yields the plain outside variant. For the point cycle,
        // point_one_axis does not select the plain variant: a prototype built at an angle still
        // gives a point at an angle.
        measure_type strategy;
        // The id is enough to check the variant, because it spells out the class, the side or
        // angle and the category, which stays that of the prototype.
        const wchar_t* id;
    } rows[] = {
        {std::make_shared<measure_width>(detection(), false, true), measure_type::ridge_od,
         L"renishaw_width_outside_detection"},
        {std::make_shared<measure_width>(detection(), false, false), measure_type::ridge_od_at_angle,
         L"renishaw_angled_width_outside_detection"},
        {std::make_shared<measure_width>(detection(), true, false), measure_type::ridge_id_at_angle,
         L"renishaw_angled_width_inside_detection"},
        {std::make_shared<measure_width>(detection(), true, true), measure_type::undefined,
         L"renishaw_width_outside_detection"},
        {std::make_shared<measure_diameter>(inspection(), false), measure_type::circle_od,
         L"renishaw_diameter_outside_inspection"},
        {std::make_shared<measure_rectangle>(inspection(), true), measure_type::rectangle_id,
         L"renishaw_rectangle_inside_inspection"},
        {std::make_shared<measure_corner>(inspection(), false), measure_type::corner_od,
         L"renishaw_corner_outside_inspection"},
        {std::make_shared<measure_pcd>(inspection(), true), measure_type::pcd_id, L"renishaw_pcd_inside_inspection"},
        {std::make_shared<calibration_diameter_vector>(calibration(), true), measure_type::circle_id,
         L"renishaw_diameter_vector_inside_calibration"},
        {std::make_shared<measure_point>(inspection(), true), measure_type::point_one_axis,
         L"renishaw_point_at_angle_inspection"},
    };
    for (const auto& row : rows) {
        // The strategy is stored as a key, not as the enum value. The enumerator serves as index
        // into the key table, so the table's order has to match the enum and must include an entry
        // for undefined.
        row.prototype->strategy_ = measure_type_keys()[static_cast<std::size_t>(row.strategy)];
        EXPECT_EQ(row.prototype->create_instance()->id, row.id);
    }
}

}  // namespace renishaw_cycle_classes_test
