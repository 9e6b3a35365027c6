/*
 * Checks which cycles a controller lists, in what order and under which keys, by comparing them
 * with two static tables of expected type, key and category. The version text in the settings
 * decides whether initialisation fills the lists or leaves them empty. The same tables also drive
 * a pass through the registry, which creates a cycle for each key and compares it with its row.
 * Types are compared through typeid, so a key bound to the wrong class fails even when its texts
 * agree. Row order matters, because the lists are checked index by index.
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

#include "probing/registry.h"
#include "tests/probing/siemens/siemens_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace siemens_catalogue_test {

using probing::probe_cycle;
using probing::cnc_definition::base;
using siemens_test::siemens;

// One expected row. type_index stands in for type_info, which can't be copied into a vector, and
// the two pointers refer to string literals, so copying a row is cheap and the texts outlive it.
struct entry {
    std::type_index type;
    const wchar_t* key;
    const wchar_t* category;
};

// typeid is applied to the type itself, so a row gets its class without a cycle being made.
template <class Cycle>
entry row(const wchar_t* key, const wchar_t* category)
{
    return {typeid(Cycle), key, category};
}

using c = siemens::cycles;

// The rows run by category: alignment, datum, inspection, detection. A class appears once for each
// side and category it is listed under, so measure_circle has six rows with six keys. The
// reference returned is to one static vector, so iterators taken from separate calls belong
// together.
const std::vector<entry>& cycle_entries()
{
    // Positions count from 0: alignment takes 0 and 1, datum 2 to 14, inspection 15 to 29 and
    // detection 30 to 37. A row added before the inspection point moves it off index 29, which the
    // first test below uses directly.
    static const std::vector<entry> rows = {
        row<c::measure_angle>(L"siemens_998_angle_alignment", L"alignment"),
        row<c::measure_plane>(L"siemens_998_plane_alignment", L"alignment"),
        row<c::measure_ridge>(L"siemens_977_width_angled_inside_datum", L"datum"),
        row<c::measure_ridge>(L"siemens_977_width_angled_outside_datum", L"datum"),
        row<c::measure_rectangle>(L"siemens_977_rectangle_at_angle_inside_datum", L"datum"),
        row<c::measure_rectangle>(L"siemens_977_rectangle_at_angle_outside_datum", L"datum"),
        row<c::measure_circle>(L"siemens_977_circle_inside_datum", L"datum"),
        row<c::measure_circle>(L"siemens_977_circle_outside_datum", L"datum"),
        row<c::measure_circle_segment>(L"siemens_979_circle_segment_inside_datum", L"datum"),
        row<c::measure_circle_segment>(L"siemens_979_circle_segment_outside_datum", L"datum"),
        row<c::measure_corner>(L"siemens_961_corner_inside_datum", L"datum"),
        row<c::measure_corner>(L"siemens_961_corner_outside_datum", L"datum"),
        row<c::measure_corner_4_points>(L"siemens_961_corner_4_points_inside_datum", L"datum"),
        row<c::measure_corner_4_points>(L"siemens_961_corner_4_points_outside_datum", L"datum"),
        row<c::measure_point>(L"siemens_978_point_datum", L"datum"),
        row<c::measure_angle>(L"siemens_998_angle_inspection", L"inspection"),
        row<c::measure_plane>(L"siemens_998_plane_inspection", L"inspection"),
        row<c::measure_ridge>(L"siemens_977_width_angled_inside_inspection", L"inspection"),
        row<c::measure_ridge>(L"siemens_977_width_angled_outside_inspection", L"inspection"),
        row<c::measure_rectangle>(L"siemens_977_rectangle_at_angle_inside_inspection", L"inspection"),
        row<c::measure_rectangle>(L"siemens_977_rectangle_at_angle_outside_inspection", L"inspection"),
        row<c::measure_circle>(L"siemens_977_circle_inside_inspection", L"inspection"),
        row<c::measure_circle>(L"siemens_977_circle_outside_inspection", L"inspection"),
        row<c::measure_circle_segment>(L"siemens_979_circle_segment_inside_inspection", L"inspection"),
        row<c::measure_circle_segment>(L"siemens_979_circle_segment_outside_inspection", L"inspection"),
        row<c::measure_corner>(L"siemens_961_corner_inside_inspection", L"inspection"),
        row<c::measure_corner>(L"siemens_961_corner_outside_inspection", L"inspection"),
        row<c::measure_corner_4_points>(L"siemens_961_corner_4_points_inside_inspection", L"inspection"),
        row<c::measure_corner_4_points>(L"siemens_961_corner_4_points_outside_inspection", L"inspection"),
        row<c::measure_point>(L"siemens_978_point_inspection", L"inspection"),
        row<c::measure_contour>(L"siemens_0_contour_detection", L"detection"),
        row<c::measure_ridge>(L"siemens_977_width_angled_inside_detection", L"detection"),
        row<c::measure_ridge>(L"siemens_977_width_angled_outside_detection", L"detection"),
        row<c::measure_circle>(L"siemens_977_circle_inside_detection", L"detection"),
        row<c::measure_circle>(L"siemens_977_circle_outside_detection", L"detection"),
        row<c::measure_circle_segment>(L"siemens_979_circle_segment_inside_detection", L"detection"),
        row<c::measure_circle_segment>(L"siemens_979_circle_segment_outside_detection", L"detection"),
        row<c::measure_point>(L"siemens_978_point_detection", L"detection"),
    };
    return rows;
}

const std::vector<entry>& calibration_entries()
{
    static const std::vector<entry> rows = {
        row<c::calibrate_length>(L"siemens_976_length_on_surface_calibration", L"calibration"),
        row<c::calibrate_radius_in_ring>(L"siemens_976_radius_in_ring_calibration", L"calibration"),
        row<c::calibrate_radius_on_edge>(L"siemens_976_radius_on_edge_calibration", L"calibration"),
        row<c::calibrate_on_ball>(L"siemens_976_radius_and_length_on_sphere_calibration", L"calibration"),
    };
    return rows;
}

// A failed ASSERT here returns from this helper, not from the test that called it, so later lists
// are still checked.
void expect_list(const std::vector<std::shared_ptr<probe_cycle>>& list, const std::vector<entry>& expected)
{
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        ASSERT_TRUE(list[i]);
        // typeid reports the object's dynamic class when given a reference to a polymorphic
        // object; applied to the shared_ptr it would name the pointer type instead.
        const auto& listed = *list[i];
        EXPECT_EQ(std::type_index(typeid(listed)), expected[i].type);
        EXPECT_EQ(list[i]->id, expected[i].key);
        EXPECT_EQ(list[i]->category.key, expected[i].category);
        EXPECT_EQ(list[i]->number, siemens::cycle_type_id(expected[i].key));
        // Guards the comparison above: if the lookup gave 0 for a key and the cycle held 0 as
        // well, the two would agree.
        EXPECT_GT(list[i]->number, 0);
    }
}

class SiemensCatalogue : public siemens_test::EnglishTexts {};

TEST_F(SiemensCatalogue, ASupportedVersionFillsThreeListsInOrder)
{
    const auto out = siemens_test::initialise_with(siemens_test::siemens_settings(L"v4_7"));
    // Without a successful initialisation the lists are empty, as the last test shows, and index
    // 29 below would be out of range.
    ASSERT_TRUE(out.result);
    const siemens& controller = *out.controller;
    expect_list(controller.surface_cycles, {row<c::measure_point>(L"siemens_978_point_inspection", L"inspection")});
    // The base:: qualifier is needed because siemens::cycles names the scope of the cycle classes,
    // which hides the base member called cycles.
    expect_list(controller.base::cycles, cycle_entries());
    expect_list(controller.calibration_cycles, calibration_entries());
    EXPECT_TRUE(controller.tool_setter_cycles.empty());

    // The surface point is an object of its own with the inspection point's key and number.
    const auto& inspection_point = controller.base::cycles[29];
    // Comparing shared_ptrs compares addresses, so this holds for two objects even when their
    // contents match.
    EXPECT_NE(controller.surface_cycles[0], inspection_point);
    EXPECT_EQ(controller.surface_cycles[0]->id, inspection_point->id);
    EXPECT_EQ(controller.surface_cycles[0]->number, inspection_point->number);
}

// Looks for classes rather than keys: a dynamic_cast also matches anything derived from the class,
// which an exact typeid comparison would miss.
TEST_F(SiemensCatalogue, NoDetectionEntryForAngleOrPlaneOrRectangleOrCorners)
{
    const auto out = siemens_test::initialise_with(siemens_test::siemens_settings(L"v2_7"));
    for (const auto& cycle : out.controller->base::cycles) {
        if (cycle->category.key != CycleCategory::detection().key)
            continue;
        const probe_cycle& p = *cycle;
        EXPECT_EQ(dynamic_cast<const c::measure_angle*>(&p), nullptr) << cycle->id;
        EXPECT_EQ(dynamic_cast<const c::measure_plane*>(&p), nullptr) << cycle->id;
        EXPECT_EQ(dynamic_cast<const c::measure_rectangle*>(&p), nullptr) << cycle->id;
        EXPECT_EQ(dynamic_cast<const c::measure_corner*>(&p), nullptr) << cycle->id;
        EXPECT_EQ(dynamic_cast<const c::measure_corner_4_points*>(&p), nullptr) << cycle->id;
    }
}

TEST_F(SiemensCatalogue, TheRegistryClonesEveryKey)
{
    std::shared_ptr<base> controller;
    ASSERT_TRUE(probing::create_cnc_definition(siemens_test::siemens_settings(L"v4_7"), controller));
    // A copy, because calibration rows are appended and the static table must stay as the other
    // tests expect it.
    std::vector<entry> all = cycle_entries();
    all.insert(all.end(), calibration_entries().begin(), calibration_entries().end());
    for (const entry& e : all) {
        SCOPED_TRACE(e.key);
        std::shared_ptr<probe_cycle> working;
        // The new cycle comes back through working, and the ASSERT ends the whole test at the
        // first key that can't be created, before the pointer is dereferenced.
        ASSERT_TRUE(probing::create_cycle(controller, working, L"", e.key, 0));
        const auto& made = *working;
        EXPECT_EQ(std::type_index(typeid(made)), e.type);
        EXPECT_EQ(working->id, e.key);
        EXPECT_EQ(working->number, siemens::cycle_type_id(e.key));
        EXPECT_EQ(working->category.key, e.category);
        // Compares pointers: the cycle must refer to this very controller, not to an equal one.
        EXPECT_EQ(working->cnc_definition(), controller);
    }
}

// A refused version still yields a controller object, so its lists can be read; they must hold
// nothing, not even a part of the catalogue.
TEST_F(SiemensCatalogue, AnUnsupportedVersionLeavesEveryListEmpty)
{
    const auto out = siemens_test::initialise_with(siemens_test::siemens_settings(L"v9_9"));
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.controller->surface_cycles.empty());
    EXPECT_TRUE(out.controller->base::cycles.empty());
    EXPECT_TRUE(out.controller->calibration_cycles.empty());
    EXPECT_TRUE(out.controller->tool_setter_cycles.empty());
}

}  // namespace siemens_catalogue_test
