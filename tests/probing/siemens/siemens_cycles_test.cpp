/*
 * Pins the identity of the Siemens probing cycles and how they reach their controller. One table
 * pairs each cycle class and category with the expected key, number, names, pictures, texts and
 * strategy; one test checks fresh cycles against it and another checks that create_instance()
 * keeps that identity. Further tests cover names that depend on the category and keys that have no
 * number. The last two cover the link to the controller: what the access helpers return with and
 * without a Siemens controller, and who keeps it alive.
 */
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

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/registry.h"
#include "tests/probing/siemens/siemens_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace siemens_cycles_test {

using probing::probe_cycle;
using probing::cnc_definition::base;
using siemens_test::siemens;
using utility::variant;

using cycle_maker = std::shared_ptr<probe_cycle> (*)(const CycleCategory&);

// Brings the constructors that take just a category to one signature, so that the table can hold
// them as plain function pointers.
template <class Cycle> std::shared_ptr<probe_cycle> make(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category);
}

// The flag is a template argument because a plain function pointer cannot carry a value of its
// own. For example, make_flagged<measure_circle, false> builds the hole and
// make_flagged<measure_circle, true> the spigot.
template <class Cycle, bool outside> std::shared_ptr<probe_cycle> make_flagged(const CycleCategory& category)
{
    return std::make_shared<Cycle>(category, outside);
}

// One expected identity: how to build the cycle, then what it must report. The rows are filled by
// position, so a new field or a changed order touches every row.
struct identity_row {
    // Builds a fresh cycle on each call, so the tests that share the table cannot affect one
    // another through it.
    cycle_maker make;
    CycleCategory category;
    // Ends in the category's name, so one class has a different key in each category. It also
    // labels the row in failure messages.
    const wchar_t* key;
    // Unique in the table, where the picture and the strategy are not.
    int number;
    // The name without the category; the full name puts the category's text in front.
    const wchar_t* display_name;
    int picture;
    const wchar_t* image;
    const wchar_t* text;
    // The first half of the strategy pair, kept as an integer and compared after a cast. Classes
    // can share a strategy: the hole and the hole segment both have 15, "circle_id".
    int strategy;
    const wchar_t* strategy_key;
};

// The classes in each category the controller offers them in.
const std::vector<identity_row>& identity_rows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the categories are not needed during static initialization. From one category to
    // another a class keeps its picture, image, text and strategy, while key and number change.
    // Only the edge and plane cycles change their display name as well, from "Align" to "Inspect".
    static const std::vector<identity_row> rows = {
        {make<siemens::cycles::measure_point>, CycleCategory::inspection(), L"siemens_978_point_inspection", 50034,
         L"Point One Axis", 1972, L"generic_point_display_image", L"generic_point_display_text", 2, L"point_one_axis"},
        {make<siemens::cycles::measure_angle>, CycleCategory::alignment(), L"siemens_998_angle_alignment", 50001,
         L"Align edge", 1968, L"generic_line_display_image", L"generic_line_display_text", 4, L"edge_one_axis"},
        {make<siemens::cycles::measure_plane>, CycleCategory::alignment(), L"siemens_998_plane_alignment", 50002,
         L"Align plane", 1970, L"generic_plane_flipped_points_display_image", L"generic_plane_display_text", 21,
         L"plane_3_points"},
        {make_flagged<siemens::cycles::measure_ridge, false>, CycleCategory::datum(),
         L"siemens_977_width_angled_inside_datum", 50005, L"Groove", 2006, L"generic_pocket_angle_display_image",
         L"generic_pocket_angle_display_text", 7, L"ridge_id_at_angle"},
        {make_flagged<siemens::cycles::measure_ridge, true>, CycleCategory::datum(),
         L"siemens_977_width_angled_outside_datum", 50006, L"Rib", 2017, L"generic_web_angle_display_image",
         L"generic_web_angle_display_text", 8, L"ridge_od_at_angle"},
        {make_flagged<siemens::cycles::measure_rectangle, false>, CycleCategory::datum(),
         L"siemens_977_rectangle_at_angle_inside_datum", 50009, L"Rectangular pocket", 2015,
         L"generic_pocket_rectangle_display_image", L"generic_pocket_rectangle_display_text", 13,
         L"rectangle_id_at_angle"},
        {make_flagged<siemens::cycles::measure_rectangle, true>, CycleCategory::datum(),
         L"siemens_977_rectangle_at_angle_outside_datum", 50010, L"Rectangular spigot", 2016,
         L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text", 14, L"rectangle_od_at_angle"},
        {make_flagged<siemens::cycles::measure_circle, false>, CycleCategory::datum(),
         L"siemens_977_circle_inside_datum", 50011, L"Hole", 2007, L"generic_bore_4_points_display_image",
         L"generic_bore_4_points_display_text", 15, L"circle_id"},
        {make_flagged<siemens::cycles::measure_circle, true>, CycleCategory::datum(),
         L"siemens_977_circle_outside_datum", 50012, L"Circular spigot", 1989, L"generic_boss_4_points_diameter_image",
         L"generic_boss_4_points_display_text", 16, L"circle_od"},
        {make_flagged<siemens::cycles::measure_circle_segment, false>, CycleCategory::datum(),
         L"siemens_979_circle_segment_inside_datum", 50013, L"Hole Segment", 2008,
         L"generic_bore_3_points_display_image", L"generic_bore_3_points_display_text", 15, L"circle_id"},
        {make_flagged<siemens::cycles::measure_circle_segment, true>, CycleCategory::datum(),
         L"siemens_979_circle_segment_outside_datum", 50014, L"Circular segment spigot", 1991,
         L"generic_boss_3_points_display_image", L"generic_boss_3_points_display_text", 16, L"circle_od"},
        {make_flagged<siemens::cycles::measure_corner, false>, CycleCategory::datum(),
         L"siemens_961_corner_inside_datum", 50016, L"Right-Angled Corner Inside", 1999,
         L"generic_corner_inside_display_image", L"generic_corner_inside_display_text", 9, L"corner_id"},
        {make_flagged<siemens::cycles::measure_corner, true>, CycleCategory::datum(),
         L"siemens_961_corner_outside_datum", 50017, L"Right-Angled Corner Outside", 2001,
         L"generic_corner_outside_display_image", L"generic_corner_outside_display_text", 10, L"corner_od"},
        {make_flagged<siemens::cycles::measure_corner_4_points, false>, CycleCategory::datum(),
         L"siemens_961_corner_4_points_inside_datum", 50018, L"Corner 4-Points Inside", 1995,
         L"generic_corner_inside_display_image", L"generic_corner_inside_display_text", 9, L"corner_id"},
        {make_flagged<siemens::cycles::measure_corner_4_points, true>, CycleCategory::datum(),
         L"siemens_961_corner_4_points_outside_datum", 50019, L"Corner 4-Points Outside", 1997,
         L"generic_corner_outside_display_image", L"generic_corner_outside_display_text", 10, L"corner_od"},
        {make<siemens::cycles::measure_point>, CycleCategory::datum(), L"siemens_978_point_datum", 50015,
         L"Point One Axis", 1972, L"generic_point_display_image", L"generic_point_display_text", 2, L"point_one_axis"},
        {make<siemens::cycles::measure_angle>, CycleCategory::inspection(), L"siemens_998_angle_inspection", 50020,
         L"Inspect edge", 1968, L"generic_line_display_image", L"generic_line_display_text", 4, L"edge_one_axis"},
        {make<siemens::cycles::measure_plane>, CycleCategory::inspection(), L"siemens_998_plane_inspection", 50021,
         L"Inspect plane", 1970, L"generic_plane_flipped_points_display_image", L"generic_plane_display_text", 21,
         L"plane_3_points"},
        {make_flagged<siemens::cycles::measure_ridge, false>, CycleCategory::inspection(),
         L"siemens_977_width_angled_inside_inspection", 50024, L"Groove", 2006, L"generic_pocket_angle_display_image",
         L"generic_pocket_angle_display_text", 7, L"ridge_id_at_angle"},
        {make_flagged<siemens::cycles::measure_ridge, true>, CycleCategory::inspection(),
         L"siemens_977_width_angled_outside_inspection", 50025, L"Rib", 2017, L"generic_web_angle_display_image",
         L"generic_web_angle_display_text", 8, L"ridge_od_at_angle"},
        {make_flagged<siemens::cycles::measure_rectangle, false>, CycleCategory::inspection(),
         L"siemens_977_rectangle_at_angle_inside_inspection", 50028, L"Rectangular pocket", 2015,
         L"generic_pocket_rectangle_display_image", L"generic_pocket_rectangle_display_text", 13,
         L"rectangle_id_at_angle"},
        {make_flagged<siemens::cycles::measure_rectangle, true>, CycleCategory::inspection(),
         L"siemens_977_rectangle_at_angle_outside_inspection", 50029, L"Rectangular spigot", 2016,
         L"generic_web_rectangle_display_image", L"generic_web_rectangle_display_text", 14, L"rectangle_od_at_angle"},
        {make_flagged<siemens::cycles::measure_circle, false>, CycleCategory::inspection(),
         L"siemens_977_circle_inside_inspection", 50030, L"Hole", 2007, L"generic_bore_4_points_display_image",
         L"generic_bore_4_points_display_text", 15, L"circle_id"},
        {make_flagged<siemens::cycles::measure_circle, true>, CycleCategory::inspection(),
         L"siemens_977_circle_outside_inspection", 50031, L"Circular spigot", 1989,
         L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text", 16, L"circle_od"},
        {make_flagged<siemens::cycles::measure_circle_segment, false>, CycleCategory::inspection(),
         L"siemens_979_circle_segment_inside_inspection", 50032, L"Hole Segment", 2008,
         L"generic_bore_3_points_display_image", L"generic_bore_3_points_display_text", 15, L"circle_id"},
        {make_flagged<siemens::cycles::measure_circle_segment, true>, CycleCategory::inspection(),
         L"siemens_979_circle_segment_outside_inspection", 50033, L"Circular segment spigot", 1991,
         L"generic_boss_3_points_display_image", L"generic_boss_3_points_display_text", 16, L"circle_od"},
        {make_flagged<siemens::cycles::measure_corner, false>, CycleCategory::inspection(),
         L"siemens_961_corner_inside_inspection", 50035, L"Right-Angled Corner Inside", 1999,
         L"generic_corner_inside_display_image", L"generic_corner_inside_display_text", 9, L"corner_id"},
        {make_flagged<siemens::cycles::measure_corner, true>, CycleCategory::inspection(),
         L"siemens_961_corner_outside_inspection", 50036, L"Right-Angled Corner Outside", 2001,
         L"generic_corner_outside_display_image", L"generic_corner_outside_display_text", 10, L"corner_od"},
        {make_flagged<siemens::cycles::measure_corner_4_points, false>, CycleCategory::inspection(),
         L"siemens_961_corner_4_points_inside_inspection", 50037, L"Corner 4-Points Inside", 1995,
         L"generic_corner_inside_display_image", L"generic_corner_inside_display_text", 9, L"corner_id"},
        {make_flagged<siemens::cycles::measure_corner_4_points, true>, CycleCategory::inspection(),
         L"siemens_961_corner_4_points_outside_inspection", 50038, L"Corner 4-Points Outside", 1997,
         L"generic_corner_outside_display_image", L"generic_corner_outside_display_text", 10, L"corner_od"},
        {make<siemens::cycles::measure_contour>, CycleCategory::detection(), L"siemens_0_contour_detection", 50039,
         L"Contour", 1972, L"IDB_TCH_contour_display_image", L"generic_contour_detection_display_text", 26, L"contour"},
        {make_flagged<siemens::cycles::measure_ridge, false>, CycleCategory::detection(),
         L"siemens_977_width_angled_inside_detection", 50044, L"Groove", 2006, L"generic_pocket_angle_display_image",
         L"generic_pocket_angle_display_text", 7, L"ridge_id_at_angle"},
        {make_flagged<siemens::cycles::measure_ridge, true>, CycleCategory::detection(),
         L"siemens_977_width_angled_outside_detection", 50045, L"Rib", 2017, L"generic_web_angle_display_image",
         L"generic_web_angle_display_text", 8, L"ridge_od_at_angle"},
        {make_flagged<siemens::cycles::measure_circle, false>, CycleCategory::detection(),
         L"siemens_977_circle_inside_detection", 50050, L"Hole", 2007, L"generic_bore_4_points_display_image",
         L"generic_bore_4_points_display_text", 15, L"circle_id"},
        {make_flagged<siemens::cycles::measure_circle, true>, CycleCategory::detection(),
         L"siemens_977_circle_outside_detection", 50051, L"Circular spigot", 1989,
         L"generic_boss_4_points_diameter_image", L"generic_boss_4_points_display_text", 16, L"circle_od"},
        {make_flagged<siemens::cycles::measure_circle_segment, false>, CycleCategory::detection(),
         L"siemens_979_circle_segment_inside_detection", 50052, L"Hole Segment", 2008,
         L"generic_bore_3_points_display_image", L"generic_bore_3_points_display_text", 15, L"circle_id"},
        {make_flagged<siemens::cycles::measure_circle_segment, true>, CycleCategory::detection(),
         L"siemens_979_circle_segment_outside_detection", 50053, L"Circular segment spigot", 1991,
         L"generic_boss_3_points_display_image", L"generic_boss_3_points_display_text", 16, L"circle_od"},
        {make<siemens::cycles::measure_point>, CycleCategory::detection(), L"siemens_978_point_detection", 50054,
         L"Point One Axis", 1972, L"generic_point_display_image", L"generic_point_display_text", 2, L"point_one_axis"},
        {make<siemens::cycles::calibrate_length>, CycleCategory::calibration(),
         L"siemens_976_length_on_surface_calibration", 50062, L"Length on Surface", 1972,
         L"generic_point_display_image", L"generic_calibration_length_display_text", 2, L"point_one_axis"},
        {make<siemens::cycles::calibrate_radius_in_ring>, CycleCategory::calibration(),
         L"siemens_976_radius_in_ring_calibration", 50063, L"Radius in Ring", 2007,
         L"generic_bore_4_points_display_image", L"generic_calibration_ring_display_text", 15, L"circle_id"},
        {make<siemens::cycles::calibrate_radius_on_edge>, CycleCategory::calibration(),
         L"siemens_976_radius_on_edge_calibration", 50065, L"Radius on Edge", 1972, L"generic_point_display_image",
         L"generic_calibration_edge_display_text", 2, L"point_one_axis"},
        {make<siemens::cycles::calibrate_on_ball>, CycleCategory::calibration(),
         L"siemens_976_radius_and_length_on_sphere_calibration", 50064, L"Radius and Length on Sphere", 1989,
         L"generic_boss_4_points_display_image", L"generic_calibration_sphere_display_text", 16, L"circle_od"},
    };
    return rows;
}

// Compares what makes two cycles the same kind, and leaves out parameters, results and owners,
// which may differ between a prototype and its instance. The checks do not stop at the first
// difference, so one run shows them all.
void expect_same_identity(const probe_cycle& a, const probe_cycle& b)
{
    // For a reference to a polymorphic type, typeid gives the class of the object itself, so an
    // instance of a different cycle class fails here even if its texts agree.
    EXPECT_EQ(typeid(a), typeid(b));
    // The key also tells the inside form from the outside form, which typeid cannot do, since both
    // are the same class with another flag.
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.display_name(), b.display_name());
    EXPECT_EQ(a.full_name(), b.full_name());
    EXPECT_EQ(a.picture_id(), b.picture_id());
    EXPECT_EQ(a.help_image, b.help_image);
    EXPECT_EQ(a.help_text, b.help_text);
    EXPECT_EQ(a.category.key, b.category.key);
    EXPECT_EQ(a.category.text, b.category.text);
    EXPECT_EQ(a.strategy(), b.strategy());
}

// For the tests that compare display names with English literals. The plain TEST cases below check
// keys, numbers and pointers, or compare names just with one another.
class SiemensCycles : public siemens_test::EnglishTexts {};

TEST_F(SiemensCycles, EachClassInEachCategoryHasItsIdentity)
{
    for (const identity_row& row : identity_rows()) {
        // Names the row in a failure, as the checks below are the same for each row.
        SCOPED_TRACE(row.key);
        const auto cycle = row.make(row.category);
        EXPECT_EQ(cycle->id, row.key);
        EXPECT_EQ(cycle->number, row.number);
        EXPECT_EQ(cycle->display_name(), row.display_name);
        // Builds the expected name with the same function for each row, so this checks that the
        // two agree; the literal wording is pinned in the next test.
        EXPECT_EQ(cycle->full_name(), probing::category_cycle_name(row.display_name, row.category));
        EXPECT_EQ(cycle->picture_id(), row.picture);
        EXPECT_EQ(cycle->help_image, row.image);
        EXPECT_EQ(cycle->help_text, row.text);
        // The pair's first half is cast because the table stores it as a plain int.
        EXPECT_EQ(static_cast<int>(cycle->strategy().first), row.strategy);
        EXPECT_EQ(cycle->strategy().second, row.strategy_key);
        EXPECT_EQ(cycle->category.key, row.category.key);
        EXPECT_EQ(cycle->category.picture, row.category.picture);
        // A new cycle is bare: it has an identity, but no parameters, no results and no controller
        // until they are added or set from outside.
        EXPECT_TRUE(cycle->parameters.empty());
        EXPECT_TRUE(cycle->measurement_results.empty());
        EXPECT_FALSE(cycle->cnc_definition());
    }
}

// Spells out full names as text: the category's wording, a colon and a blank, then the display
// name, as in "Work offset" and "Hole". The inspection row shows that the name chosen by category,
// "Inspect edge", is the one that goes in.
TEST_F(SiemensCycles, FullNamesInEnglish)
{
    const struct {
        std::shared_ptr<probe_cycle> cycle;
        const wchar_t* full_name;
    } rows[] = {
        {std::make_shared<siemens::cycles::measure_circle>(CycleCategory::datum(), false), L"Work offset: Hole"},
        {std::make_shared<siemens::cycles::measure_angle>(CycleCategory::inspection()), L"Measurement: Inspect edge"},
        {std::make_shared<siemens::cycles::measure_plane>(CycleCategory::alignment()), L"Alignment: Align plane"},
        {std::make_shared<siemens::cycles::measure_contour>(CycleCategory::detection()), L"Probe Detection: Contour"},
        {std::make_shared<siemens::cycles::calibrate_radius_in_ring>(CycleCategory::calibration()),
         L"Probe Calibration: Radius in Ring"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.cycle->full_name(), row.full_name);
}

TEST_F(SiemensCycles, InstancesKeepClassCategoryAndVariant)
{
    for (const identity_row& row : identity_rows()) {
        SCOPED_TRACE(row.key);
        const auto prototype = row.make(row.category);
        // Gives the prototype something that must not be passed on. Without it, the check for an
        // empty list at the end would hold even if parameters were copied.
        prototype->add_parameter(siemens::make_parameter_x_axis(L"", L""));
        const auto instance = prototype->create_instance();
        // A null result ends the test here, before it is dereferenced below.
        ASSERT_TRUE(instance);
        // Compares the pointers, so returning the prototype itself would fail.
        EXPECT_NE(instance, prototype);
        // Covers the flag as well: an outside circle whose instance lost it would come back with
        // the inside key and number.
        expect_same_identity(*instance, *prototype);
        EXPECT_TRUE(instance->parameters.empty());
    }
}

// These pairs of class and category are not in the table above. The cycles can still be built, and
// they take the "Align" wording although the category is not alignment.
TEST_F(SiemensCycles, AngleAndPlaneNameThemselvesByCategory)
{
    EXPECT_EQ(siemens::cycles::measure_angle(CycleCategory::datum()).display_name(), L"Align edge");
    EXPECT_EQ(siemens::cycles::measure_plane(CycleCategory::detection()).display_name(), L"Align plane");
    // Having a number does not depend on being in the table above: the plane cycle has one for
    // detection too.
    EXPECT_EQ(siemens::cycles::measure_plane(CycleCategory::detection()).number, 50041);
}

// The key is put together from the class's own part and the category, and the number is then
// looked up by it. A combination without an entry is no error: the constructor succeeds and the
// number is -1, so code that relies on the number has to check for that.
TEST(SiemensCycleKeysOfClasses, AKeyTheTableLacksGivesNumberMinusOne)
{
    EXPECT_EQ(siemens::cycles::calibrate_length(CycleCategory::datum()).number, -1);
    // The category none adds nothing to the key, which leaves the trailing underscore.
    EXPECT_EQ(siemens::cycles::measure_point(CycleCategory::none()).id, L"siemens_978_point_");
    EXPECT_EQ(siemens::cycles::measure_point(CycleCategory::none()).number, -1);
    // A flagged class follows the same rule: there is no calibration entry for the corner.
    EXPECT_EQ(siemens::cycles::measure_corner(CycleCategory::calibration(), true).number, -1);
}

TEST(SiemensControllerAccess, ACycleReachesOnlyASiemensController)
{
    // Built by hand rather than through the registry, with values that differ from what the
    // helpers return for a null controller: 6 against -1, one work offset against an empty list, 3
    // against 0.
    const auto controller = std::make_shared<siemens>();
    controller->version_index = 6;
    controller->work_offsets = {{variant(0), L"Active WO", {}}};
    controller->default_work_offset = variant(3);
    auto cycle = std::make_shared<siemens::cycles::measure_point>(CycleCategory::datum());
    // Before set_owners() the cycle has no controller, and the helper gives null instead of
    // failing.
    EXPECT_FALSE(probing::siemens_detail::siemens_controller(*cycle));

    cycle->set_owners(controller, {});
    const auto found = probing::siemens_detail::siemens_controller(*cycle);
    // The same object, not a copy, so what is changed on the controller later is seen through the
    // cycle as well.
    EXPECT_EQ(found, controller);
    EXPECT_EQ(probing::siemens_detail::version_index(found), 6);
    EXPECT_EQ(probing::siemens_detail::work_offsets(found).size(), 1u);
    EXPECT_EQ(probing::siemens_detail::default_work_offset(found), variant(3));

    // Held as a pointer to the base class, so the helper has to find out the real type. A
    // controller of another kind gives null, just like having none.
    const std::shared_ptr<base> other = std::make_shared<probing::cnc_definition::heidenhain>();
    EXPECT_FALSE(probing::siemens_detail::siemens_controller(other));
    // The three getters accept null and answer with defaults, so a caller can pass on the helper's
    // result without testing it first.
    const std::shared_ptr<siemens> none;
    EXPECT_EQ(probing::siemens_detail::version_index(none), -1);
    EXPECT_TRUE(probing::siemens_detail::work_offsets(none).empty());
    EXPECT_EQ(probing::siemens_detail::default_work_offset(none), variant(0));
    // The kind is checked along with the value: the default is the integer 0, not an empty value
    // or a floating-point one.
    EXPECT_TRUE(probing::siemens_detail::default_work_offset(none).is_int());
}

// Ownership runs one way for each kind of cycle. The controller holds its prototypes in its list,
// so a prototype that held the controller in return would form a ring that never gets freed. A
// working cycle is not in that list and can own its controller.
TEST(SiemensControllerAccess, AWorkingCycleKeepsTheControllerAliveAndThePrototypeDoesNot)
{
    std::shared_ptr<base> controller;
    // A failed creation ends the test here, as the lines below dereference the controller.
    ASSERT_TRUE(probing::create_cnc_definition(siemens_test::siemens_settings(L"v4_7"), controller));
    const auto prototype = std::make_shared<siemens::cycles::measure_circle>(CycleCategory::inspection(), true);
    controller->cycles.push_back(prototype);
    // Comes after the push, because the call is given just the controller and has to reach the
    // prototype through it.
    probing::set_prototype_owners(controller);
    EXPECT_EQ(probing::siemens_detail::siemens_controller(*prototype), controller);

    std::shared_ptr<probe_cycle> working;
    // Picks the cycle by the prototype's key and hands the result back through the second
    // argument.
    ASSERT_TRUE(probing::create_cycle(controller, working, L"", L"siemens_977_circle_outside_inspection", 0));
    expect_same_identity(*working, *prototype);
    // Shows that the working cycle reaches the controller made above: the version "v4_7" has index
    // 7.
    EXPECT_EQ(probing::siemens_detail::version_index(probing::siemens_detail::siemens_controller(*working)), 7);

    // A weak pointer watches the controller without keeping it alive; a second shared pointer
    // would spoil the checks below.
    const std::weak_ptr<base> watch = controller;
    // Drops the test's own reference. The controller must live on, held now by the working cycle
    // alone.
    controller.reset();
    EXPECT_FALSE(watch.expired());
    working.reset();
    // With the working cycle gone the controller goes too, which proves that the prototype, still
    // held here, does not own it.
    EXPECT_TRUE(watch.expired());
    // The prototype outlives its controller and then reports none, rather than keeping a dangling
    // pointer.
    EXPECT_FALSE(prototype->cnc_definition());
}

}  // namespace siemens_cycles_test
